/*
 * Fixes the values that shape a world. A value stored in the world file wins over the host's
 * setting, and that over the default; the results are then written back, so later starts read the
 * same ones. The keys that texts writes are those that of_world looks up.
 */
#include "headless/mapgen/mapgen_settings.h"

#include <charconv>

namespace keldra::headless {
namespace {

constexpr int max_limit = 31007;
constexpr int max_chunksize = 10;

/// A whole number stands for itself; any other text for its FNV-1a hash.
std::uint64_t seed_from(std::string_view text) {
  std::uint64_t seed = 0;
  // The whole text must be read: "12" is 12, while "12a", "-5" and a number too large for 64 bits
  // go on to the hash.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  if (error == std::errc() && end == text.end()) return seed;

  seed = 0xcbf29ce484222325;
  for (const char byte : text) seed = (seed ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return seed;
}

}  // namespace

MapgenSettings MapgenSettings::of_world(WorldFile& file, const Host& host) {
  const TextMap<std::string> stored = file.read_all(Shelf::mapgen);
  const auto text = [&](std::string_view key, std::string_view setting) {
    const std::string* value = find_in(stored, key);
    return value ? *value : host.settings.get(setting).value_or("");
  };
  const auto number = [&](std::string_view key, int fallback, int min, int max) {
    // Text that is no number gives the fallback, and a chunk size of 50 becomes 10.
    return std::clamp(clamp_to(to_finite_number(text(key, key)).value_or(fallback)), min, max);
  };

  const std::string name = text("mg_name", "mg_name");
  const std::string seed = text("seed", "fixed_map_seed");
  const MapgenSettings settings{
      .params = {.mgname = name.empty() ? "v7" : name,
                 .seed = seed.empty() ? host.clock.random_seed() : seed_from(seed),
                 .water_level = number("water_level", MapgenParams().water_level, -max_limit, max_limit),
                 .chunksize = number("chunksize", MapgenParams().chunksize, 1, max_chunksize)},
      .limit = number("mapgen_limit", max_limit, 0, max_limit),
  };
  // Keeps a seed drawn from the clock for the next start. A hashed text is stored as its decimal
  // number, which seed_from returns unchanged.
  for (const auto& [key, value] : settings.texts()) file.write(Shelf::mapgen, key, value);
  return settings;
}

TextMap<std::string> MapgenSettings::texts() const {
  return {{"mg_name", params.mgname},
          {"seed", std::to_string(params.seed)},
          {"water_level", std::to_string(params.water_level)},
          {"chunksize", std::to_string(params.chunksize)},
          {"mapgen_limit", std::to_string(limit)}};
}

}  // namespace keldra::headless
