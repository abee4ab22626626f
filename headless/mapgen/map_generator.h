#pragma once

#include "engine/map.h"
#include "headless/mapgen/landscape.h"
#include "headless/mapgen/mapgen_settings.h"

namespace keldra::headless {

struct GeneratedChunk {
  /// No name in it is an alias.
  Chunk nodes;
  GenNotices notices{};
  std::uint32_t blockseed = 0;
};

/// Makes the nodes of new chunks. It runs no callback; the block loader puts a chunk into the map
/// and tells the game of it.
class MapGenerator final : public Mapgen {
 public:
  struct Parts {
    const MapgenSettings& settings;
    const MapgenContent& content;
    const ItemTable& items;
    /// Where schematics are placed.
    Map& map;
    Log& log;
  };

  explicit MapGenerator(const Parts& parts) : parts_(parts) {}

  /// Resolves what the mods have registered, once they have all loaded.
  void start();

  /// The blocks that are generated together with `block`.
  Cuboid chunk_of(Point block) const;
  /// Never asked before `start`.
  GeneratedChunk generate(const Cuboid& nodes) const;
  void set_gen_notices(GenNotices notices) { notices_ = std::move(notices); }
  /// Where a player appears whom nothing else places.
  Vector origin_surface() const;

  std::optional<std::string> get_mapgen_setting(std::string_view key) const override;
  MapgenParams get_mapgen_params() const override { return parts_.settings.params; }

  std::optional<int> get_biome_id(std::string_view name) const override { return parts_.content.biomes.id_of(name); }
  std::string get_biome_name(int id) const override;
  std::optional<BiomeData> get_biome_data(Vector pos) const override;
  std::optional<double> get_heat(Vector pos) const override;
  std::optional<double> get_humidity(Vector pos) const override;
  std::optional<int> get_spawn_level(double x, double z) const override;

  std::optional<int> get_decoration_id(std::string_view name) const override;
  void set_gen_notify(const GenNotifyRequest& request) override;
  const GenNotices& get_gen_notices() const override { return notices_; }

  std::unique_ptr<NoiseGenerator> get_perlin(const NoiseParams& params) const override;
  bool place_schematic(Vector pos, const std::filesystem::path& file, SchematicRotation rotation,
                       bool force_placement) override;

 private:
  Parts parts_;
  Seed seed_{parts_.settings.params.seed};
  ClimateMap climate_{seed_};
  Random schematic_random_ = seed_.with(Seed::shapes).random();
  /// Nothing in a world of air.
  std::optional<Landscape> landscape_;
  GenNotifyRequest requested_;
  GenNotices notices_;
};

}  // namespace keldra::headless
