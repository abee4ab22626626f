#pragma once

#include "engine/codecs.h"

namespace keldra::headless {

/// JSON by nlohmann-json, PNG by stb.
class LibraryCodecs final : public Codecs {
 public:
  std::optional<Document> parse_json(std::string_view text) const override;
  std::string colorspec_to_bytes(Color color) const override;
  std::string encode_png_raw(int width, int height, std::string_view pixels, int compression) const override;
};

}  // namespace keldra::headless
