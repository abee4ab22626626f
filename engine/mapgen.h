#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mapgen_defs.h"
#include "runtime/pinned.h"

namespace keldra {

class NoiseGenerator : public Interface {
 public:
  virtual double get_2d(Vector2 pos) const = 0;
  virtual double get_3d(Vector pos) const = 0;
};

struct BiomeData {
  int biome = 0;
  double heat = 0;
  double humidity = 0;
};

struct MapgenParams {
  std::string mgname{};
  std::uint64_t seed = 0;
  int water_level = 1;
  int chunksize = 5;
};

/// What to be told of when a chunk is generated. Requests add up.
struct GenNotifyRequest {
  bool dungeon = false;
  bool temple = false;
  std::vector<int> decoration_ids{};
};

/// Positions under "dungeon", "temple" and "decoration#ID"; a decoration's is its surface node.
using GenNotices = TextMap<std::vector<Vector>>;

class Mapgen : public Interface {
 public:
  /// "mg_name", "chunksize", "mapgen_limit", "seed", "water_level": the world's own values.
  virtual std::optional<std::string> get_mapgen_setting(std::string_view key) const = 0;
  virtual MapgenParams get_mapgen_params() const = 0;

  virtual std::optional<int> get_biome_id(std::string_view name) const = 0;
  /// Empty for an id that names no biome.
  virtual std::string get_biome_name(int id) const = 0;
  /// Nothing in a world without biomes.
  virtual std::optional<BiomeData> get_biome_data(Vector pos) const = 0;
  virtual std::optional<double> get_heat(Vector pos) const = 0;
  virtual std::optional<double> get_humidity(Vector pos) const = 0;
  /// A height at which a player can stand in that column; nothing when it is no place to start.
  virtual std::optional<int> get_spawn_level(double x, double z) const = 0;

  virtual std::optional<int> get_decoration_id(std::string_view name) const = 0;
  virtual void set_gen_notify(const GenNotifyRequest& request) = 0;
  /// The notices of the chunk whose `on_generated` callbacks are running.
  virtual const GenNotices& get_gen_notices() const = 0;

  /// Noise that also depends on the world's seed.
  virtual std::unique_ptr<NoiseGenerator> get_perlin(const NoiseParams& params) const = 0;

  /// Writes a schematic file, its lowest corner at `pos`, as a bulk write does. Without
  /// `force_placement` only air and the nodes marked in the file are replaced.
  virtual bool place_schematic(Vector pos, const std::filesystem::path& file, SchematicRotation rotation,
                               bool force_placement = false) = 0;
};

/// The calls behind the framework's mirrors of biomes, ores and decorations. Each registration gives
/// an id, or nothing when the definition is refused.
class MapgenRegistration : public Interface {
 public:
  virtual std::optional<int> register_biome(const BiomeDef& def) = 0;
  virtual std::optional<int> register_ore(const OreDef& def) = 0;
  virtual std::optional<int> register_decoration(const DecorationDef& def) = 0;
  virtual void clear_registered_biomes() = 0;
  virtual void clear_registered_ores() = 0;
  virtual void clear_registered_decorations() = 0;
};

}  // namespace keldra
