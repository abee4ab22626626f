/*
 * Turns JSON text into values, colours into four bytes and raw pixels into PNG. JSON takes two
 * passes: the library builds its own tree, then `from_json` copies it into tables in the
 * document's arena. Malformed or too deeply nested text gives nothing, whereas a failed PNG raises
 * an error.
 */
#include "headless/host/library_codecs.h"

#include <stb_image_write.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "runtime/error.h"

namespace keldra::headless {
namespace {

using Json = nlohmann::json;

constexpr int max_json_depth = 200;
constexpr int bytes_per_pixel = 4;

Value from_json(Arena& arena, const Json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  // Integers become doubles too, so above 2^53 neighbours merge: 9007199254740993 reads as
  // 9007199254740992.
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();

  Table& table = arena.new_table();
  int position = 0;
  for (const auto& member : json.items()) {
    // Array positions start at 1, so `["a", "b"]` gives 1 = a and 2 = b, while object members keep
    // their string keys.
    table.set(json.is_array() ? Value(++position) : Value(member.key()), from_json(arena, member.value()));
  }
  return table;
}

}  // namespace

std::optional<Document> LibraryCodecs::parse_json(std::string_view text) const {
  bool too_deep = false;
  const auto watch_depth = [&](int depth, Json::parse_event_t, Json&) {
    too_deep = too_deep || depth > max_json_depth;
    return !too_deep;
  };
  const Json json = Json::parse(text, watch_depth, /*allow_exceptions=*/false);
  // When the callback discards the outermost value, the library returns null, so only the flag
  // tells that case from the valid text `null`. The limit also bounds the recursion of
  // `from_json`.
  if (json.is_discarded() || too_deep) return std::nullopt;

  Document document;
  document.value = from_json(document.arena, json);
  return document;
}

std::string LibraryCodecs::colorspec_to_bytes(Color color) const {
  return {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
          static_cast<char>(color.a)};
}

std::string LibraryCodecs::encode_png_raw(int width, int height, std::string_view pixels, int compression) const {
  // The library keeps its compression level in a global.
  static std::mutex mutex;
  // Held until the image is done, so that another call cannot change the level midway.
  const std::scoped_lock lock(mutex);
  stbi_write_png_compression_level = compression;

  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  // A stride of 0 means rows without gaps, so a 16 by 16 image is read as 1024 bytes.
  if (stbi_write_png_to_func(append, &png, width, height, bytes_per_pixel, pixels.data(), 0) == 0) {
    fail("Cannot encode a PNG image of {} by {} pixels", width, height);
  }
  return png;
}

}  // namespace keldra::headless
