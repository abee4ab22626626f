#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/vector.h"
#include "runtime/name.h"
#include "runtime/text.h"

// What mods tell the map generator. The names in these are resolved after all mods have loaded.
namespace keldra {

/// The heights that stand for the top and the bottom of the world.
inline constexpr int world_top = 31000;
inline constexpr int world_bottom = -31000;

struct NoiseParams {
  double offset = 0;
  double scale = 1;
  Vector spread{250, 250, 250};
  int seed = 12345;
  int octaves = 3;
  double persist = 0.6;
  double lacunarity = 2;
  std::string flags{};
};

KELDRA_ENUM(OreType, scatter, blob, stratum)

struct OreDef {
  std::string name{};
  OreType ore_type = OreType::scatter;
  Name ore{};
  Names wherein{};
  int clust_scarcity = 1;
  int clust_num_ores = 1;
  int clust_size = 0;
  int y_min = world_bottom;
  int y_max = world_top;
  double noise_threshold = 0;
  std::optional<NoiseParams> noise_params{};
  int stratum_thickness = 8;
  /// Every biome when empty.
  Strings biomes{};
};

/// An empty node name leaves the choice to the map generator.
struct BiomeDef {
  std::string name{};
  Name node_dust{};
  Name node_top{};
  int depth_top = 0;
  Name node_filler{};
  int depth_filler = 0;
  Name node_stone{};
  Name node_water_top{};
  int depth_water_top = 0;
  Name node_river_water{};
  Name node_riverbed{};
  int depth_riverbed = 0;
  Names node_cave_liquid{};
  Name node_dungeon{};
  Name node_dungeon_alt{};
  Name node_dungeon_stair{};
  int vertical_blend = 0;
  int y_min = world_bottom;
  int y_max = world_top;
  double heat_point = 0;
  double humidity_point = 0;
};

KELDRA_ENUM(DecorationType, simple, schematic)
enum class SchematicRotation { none, quarter, half, three_quarters, random };

struct DecorationFlags {
  bool place_center_x = false;
  bool place_center_z = false;
  bool force_placement = false;
};

struct DecorationDef {
  std::string name{};
  DecorationType deco_type = DecorationType::simple;
  Names place_on{};
  int sidelen = 8;
  double fill_ratio = 0.02;
  /// A density that varies over the map, in place of `fill_ratio`.
  std::optional<NoiseParams> noise_params{};
  Strings biomes{};
  int y_min = world_bottom;
  int y_max = world_top;
  Names spawn_by{};
  int num_spawn_by = -1;
  DecorationFlags flags{};
  /// At 0, a simple decoration stands on the surface node, and a schematic has its lowest layer in it.
  int place_offset_y = 0;

  // Simple: a column of one of these nodes
  Names decoration{};
  int height = 1;
  int height_max = 0;
  int param2 = 0;
  int param2_max = 0;

  std::filesystem::path schematic{};
  SchematicRotation rotation = SchematicRotation::none;
};

}  // namespace keldra
