#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/appearance.h"
#include "runtime/pinned.h"
#include "runtime/value.h"

namespace keldra {

/// The data formats that the engine reads and writes for the game. Any thread may ask.
class Codecs : public Interface {
 public:
  /// Nothing for text that is not JSON, or that nests too deeply.
  virtual std::optional<Document> parse_json(std::string_view text) const = 0;
  /// The four bytes of one pixel.
  virtual std::string colorspec_to_bytes(Color color) const = 0;
  /// Trusts its arguments; the framework's `encode_png` checks them.
  virtual std::string encode_png_raw(int width, int height, std::string_view pixels, int compression) const = 0;
};

}  // namespace keldra
