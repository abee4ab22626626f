#pragma once

#include "engine/map.h"
#include "headless/items/item_table.h"
#include "headless/map/point.h"
#include "headless/mapgen/mapgen_content.h"
#include "headless/mapgen/mapgen_settings.h"

namespace keldra::headless {

struct GeneratedChunk {
  /// Without nodes for a chunk of nothing but air. No name in it is an alias.
  VoxelManip buffer{};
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

  /// The blocks that are generated together with `block`.
  Cuboid chunk_of(Point block) const;
  /// Never asked before all mods have loaded.
  GeneratedChunk generate(const Cuboid& nodes);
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
  GenNotifyRequest requested_;
  GenNotices notices_;
};

}  // namespace keldra::headless
