// Serialized values, as entities, worker jobs and older world files keep them.
#include "builtin/common/serialize.h"
#include "fuzz/support.h"
#include "tests/common/tables.h"

namespace keldra::fuzz {

// A value that the reader gave must come back whole through the writer.
void read_input(std::string_view text) {
  for (const bool safe : {false, true}) {
    const Document first = deserialize(text, safe);
    if (first.value.is_nil()) continue;
    const std::string again = serialize(first.value);
    if (!same_shape(first.value, deserialize(again).value)) {
      fault("deserialized value does not survive serialize: {}", shown(again));
    }
  }
}

}  // namespace keldra::fuzz
