// Schematic files, which a world's decorations and trees place.
#include "headless/mapgen/schematic.h"

#include "fuzz/support.h"
#include "runtime/error.h"

namespace keldra::fuzz {

void read_input(std::string_view text) {
  try {
    (void)headless::Schematic::parse(text);
  } catch (const Error&) {
    // A clear refusal is the answer for what is no schematic.
  }
}

}  // namespace keldra::fuzz
