/*
 * Packs positions into integer keys and back, reads a position from the settings, and checks pixel
 * data before it is encoded as PNG. The two hash functions undo each other for whole coordinates
 * from -32768 to 32767.
 */
#include "builtin/game/misc_s.h"

#include "builtin/common/misc_helpers/positions.h"
#include "runtime/error.h"

namespace keldra {
namespace {

constexpr std::int64_t hash_base = 65536;
constexpr std::int64_t hash_offset = 32768;

}  // namespace

std::int64_t hash_node_position(Vector pos) {
  const auto digit = [](double coordinate) { return clamp_to<std::int16_t>(coordinate) + hash_offset; };
  // Each coordinate is one digit in base 65536, z highest and x lowest. Clamping keeps a digit
  // from spilling into its neighbour, so positions out of range share the keys of the edge.
  return (digit(pos.z) * hash_base + digit(pos.y)) * hash_base + digit(pos.x);
}

Vector get_position_from_hash(std::int64_t hash) {
  const auto coordinate = [](std::int64_t digits) { return static_cast<double>(digits % hash_base - hash_offset); };
  // Each division shifts one digit away; a lowest digit of 32769 gives x = 1.
  return {coordinate(hash), coordinate(hash / hash_base), coordinate(hash / hash_base / hash_base)};
}

int get_node_group(const ItemTables& items, Log& log, Name name, Name group) {
  log(LogLevel::deprecated, "Deprecated usage of get_node_group, use get_item_group instead");
  return items.get_item_group(name, group);
}

std::optional<Vector> setting_get_pos(const Settings& settings, std::string_view name) {
  const auto text = settings.get(name);
  return text ? string_to_pos(*text) : std::nullopt;
}

std::string encode_png(const Codecs& codecs, int width, int height, std::string_view data, int compression) {
  // Computed as a double, since 4 * 40000 * 40000 would overflow an int.
  const double expected = 4.0 * width * height;
  if (static_cast<double>(data.size()) != expected) {
    fail("Incorrect length of 'data', width and height imply {:.0f} bytes but {} were provided", expected, data.size());
  }
  return codecs.encode_png_raw(width, height, data, compression);
}

std::string encode_png(const Codecs& codecs, int width, int height, const std::vector<Color>& data, int compression) {
  std::string bytes;
  for (const Color& color : data) bytes += codecs.colorspec_to_bytes(color);
  return encode_png(codecs, width, height, bytes, compression);
}

}  // namespace keldra
