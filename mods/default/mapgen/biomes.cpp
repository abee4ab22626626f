/*
 * Registers the biomes of the world from a table of climates. A climate lists its height bands
 * from the top down, and `register_biomes` walks them, deriving the upper limit of a band from the
 * lower limit of the one before it. `register_band` turns a band into a biome definition, adding
 * the climate's heat and humidity and working out layer depths and cave liquids. Below the last
 * band a climate gets the shared `underground` band.
 */
#include "mods/default/mapgen/mapgen.h"

namespace keldra::default_ {
namespace {

// The default lower limit of a band, and also the mark by which `cave_liquids` tells oceans from
// land and underground.
constexpr int ocean_floor = -255;
constexpr int riverbed_depth = 2;
constexpr int sea_ice_depth = 10;

// These names stay above the dungeons and the table, which copy them: objects in one file are
// initialized in the order they are defined.
const Name sand = "default:sand";
const Name dirt = "default:dirt";
const Name gravel = "default:gravel";
const Name snow = "default:snow";
const Name snowblock = "default:snowblock";
const Name ice = "default:ice";
const Name water = "default:water_source";

struct Dungeon {
  Name wall = "default:cobble";
  Name second_wall = "default:mossycobble";
  Name stair = "stairs:stair_cobble";
};

// The empty second entry replaces the default mossy cobble, so these dungeons have no second wall
// node.
const Dungeon ice_dungeon{ice, {}, "stairs:stair_ice"};
const Dungeon desert_dungeon{"default:desert_stone", {}, "stairs:stair_desert_stone"};
const Dungeon sandstone_dungeon{"default:sandstonebrick", {}, "stairs:stair_sandstone_block"};

/// One biome of a climate. It reaches up to the band above it; what it leaves out is as on a sea bed.
struct Band {
  /// Follows the climate's name.
  const char* suffix = "";
  // The lowest height that belongs to the band. The `_ocean` bands leave it out and so end at the
  // ocean floor.
  int y_min = ocean_floor;
  Name dust{};
  // A band on land has to name its own top and filler, or it gets sand; `{}` leaves the layer out
  // altogether.
  Name top = sand;
  Name filler = sand;
  // Not tied to `filler`: a band that empties the filler must set this to 0 as well, as the tundra
  // highland and `underground` do.
  int filler_depth = 3;
  Name stone{};
  Name water_top{};
  Name river_water{};
  // Sand unless the band says otherwise; `{}` gives no riverbed, and its depth then becomes 0.
  Name riverbed = sand;
  int blend = 0;
  Dungeon dungeon{};
};

// Heat and humidity hold for all bands of the climate, so these differ in height and material but
// not in where they lie on the climate map.
struct ClimateRow {
  const char* name = "";
  double heat = 0;
  double humidity = 0;
  /// From the top down to the ocean.
  std::vector<Band> bands{};
};

// The order of the bands matters, since upper limits come from the band before. For tundra,
// `_highland` runs from the world's top to 47, the plain `tundra` from 46 to 2, `_beach` from 1 to
// -3 and `_ocean` from -4 to -255. The last band has to end at the ocean floor, or the underground
// would begin too high.
const ClimateRow climates[] = {
    {.name = "icesheet",
     .heat = 0,
     .humidity = 73,
     .bands = {{.y_min = -8,
                .dust = snowblock,
                .top = snowblock,
                .filler = snowblock,
                .stone = "default:cave_ice",
                .water_top = ice,
                .river_water = ice,
                .riverbed = gravel,
                .dungeon = ice_dungeon},
               {.suffix = "_ocean", .dust = snowblock, .water_top = ice, .riverbed = {}}}},
    {.name = "tundra",
     .heat = 0,
     .humidity = 40,
     .bands = {{.suffix = "_highland",
                .y_min = 47,
                .dust = snow,
                .top = {},
                .filler = {},
                .filler_depth = 0,
                .riverbed = gravel},
               {.y_min = 2,
                .top = "default:permafrost_with_stones",
                .filler = "default:permafrost",
                .filler_depth = 1,
                .riverbed = gravel,
                .blend = 4},
               {.suffix = "_beach",
                .y_min = -3,
                .top = gravel,
                .filler = gravel,
                .filler_depth = 2,
                .riverbed = gravel,
                .blend = 1},
               {.suffix = "_ocean", .riverbed = gravel, .blend = 1}}},
    {.name = "taiga",
     .heat = 25,
     .humidity = 70,
     .bands = {{.y_min = 4, .dust = snow, .top = "default:dirt_with_snow", .filler = dirt},
               {.suffix = "_ocean", .dust = snow, .blend = 1}}},
    {.name = "snowy_grassland",
     .heat = 20,
     .humidity = 35,
     .bands = {{.y_min = 4, .dust = snow, .top = "default:dirt_with_snow", .filler = dirt, .filler_depth = 1},
               {.suffix = "_ocean", .dust = snow, .blend = 1}}},
    {.name = "grassland",
     .heat = 50,
     .humidity = 35,
     .bands = {{.y_min = 6, .top = "default:dirt_with_grass", .filler = dirt, .filler_depth = 1},
               {.suffix = "_dunes", .y_min = 4, .filler_depth = 2, .blend = 1},
               {.suffix = "_ocean"}}},
    {.name = "coniferous_forest",
     .heat = 45,
     .humidity = 70,
     .bands = {{.y_min = 6, .top = "default:dirt_with_coniferous_litter", .filler = dirt},
               {.suffix = "_dunes", .y_min = 4, .blend = 1},
               {.suffix = "_ocean"}}},
    {.name = "deciduous_forest",
     .heat = 60,
     .humidity = 68,
     .bands = {{.y_min = 1, .top = "default:dirt_with_grass", .filler = dirt},
               {.suffix = "_shore", .y_min = -1, .top = dirt, .filler = dirt},
               {.suffix = "_ocean", .blend = 1}}},
    {.name = "desert",
     .heat = 92,
     .humidity = 16,
     .bands = {{.y_min = 4,
                .top = "default:desert_sand",
                .filler = "default:desert_sand",
                .filler_depth = 1,
                .stone = "default:desert_stone",
                .dungeon = desert_dungeon},
               {.suffix = "_ocean", .stone = "default:desert_stone", .blend = 1, .dungeon = desert_dungeon}}},
    {.name = "sandstone_desert",
     .heat = 60,
     .humidity = 0,
     .bands = {{.y_min = 4, .filler_depth = 1, .stone = "default:sandstone", .dungeon = sandstone_dungeon},
               {.suffix = "_ocean", .stone = "default:sandstone", .dungeon = sandstone_dungeon}}},
    {.name = "cold_desert",
     .heat = 40,
     .humidity = 0,
     .bands = {{.y_min = 4, .top = "default:silver_sand", .filler = "default:silver_sand", .filler_depth = 1},
               {.suffix = "_ocean", .blend = 1}}},
    {.name = "savanna",
     .heat = 89,
     .humidity = 42,
     .bands = {{.y_min = 1, .top = "default:dry_dirt_with_dry_grass", .filler = "default:dry_dirt", .filler_depth = 1},
               {.suffix = "_shore", .y_min = -1, .top = "default:dry_dirt", .filler = "default:dry_dirt"},
               {.suffix = "_ocean", .blend = 1}}},
    {.name = "rainforest",
     .heat = 86,
     .humidity = 65,
     .bands = {{.y_min = 1, .top = "default:dirt_with_rainforest_litter", .filler = dirt},
               {.suffix = "_swamp", .y_min = -1, .top = dirt, .filler = dirt},
               {.suffix = "_ocean", .blend = 1}}},
};

/// The same below every ocean.
const Band underground{
    .suffix = "_under", .y_min = world_bottom, .top = {}, .filler = {}, .filler_depth = 0, .riverbed = {}};

// Chosen by the lower limit alone: below -255, as for `underground`, water and lava; at exactly
// -255, as for the oceans, just water; above it, as for a beach ending at -3, an empty list. A
// land band that left out `y_min` would count as an ocean here.
Names cave_liquids(const Band& band) {
  if (band.y_min < ocean_floor) return {water, "default:lava_source"};
  return band.y_min == ocean_floor ? Names{water} : Names{};
}

void register_band(Core& core, const ClimateRow& climate, const Band& band, int y_max) {
  // The depths of top, water top and riverbed follow from whether their node is named: an empty
  // name gives 0, otherwise 1, 10 and 2. The filler depth is passed on as the band has it.
  core.register_biome({.name = concat(climate.name, band.suffix),
                       .node_dust = band.dust,
                       .node_top = band.top,
                       .depth_top = band.top.empty() ? 0 : 1,
                       .node_filler = band.filler,
                       .depth_filler = band.filler_depth,
                       .node_stone = band.stone,
                       .node_water_top = band.water_top,
                       .depth_water_top = band.water_top.empty() ? 0 : sea_ice_depth,
                       .node_river_water = band.river_water,
                       .node_riverbed = band.riverbed,
                       .depth_riverbed = band.riverbed.empty() ? 0 : riverbed_depth,
                       .node_cave_liquid = cave_liquids(band),
                       .node_dungeon = band.dungeon.wall,
                       .node_dungeon_alt = band.dungeon.second_wall,
                       .node_dungeon_stair = band.dungeon.stair,
                       .vertical_blend = band.blend,
                       .y_min = band.y_min,
                       .y_max = y_max,
                       .heat_point = climate.heat,
                       .humidity_point = climate.humidity});
}

}  // namespace

void register_biomes(Core& core) {
  for (const ClimateRow& climate : climates) {
    // Starts anew for each climate, because the climates share the same heights and are told apart
    // by heat and humidity.
    int y_max = world_top;
    for (const Band& band : climate.bands) {
      register_band(core, climate, band, y_max);
      // Bands meet without gap or overlap: after one that ends at 4, the next reaches up to 3.
      y_max = band.y_min - 1;
    }
    // By now `y_max` is -256, just under the ocean band. The contents are the same each time, but
    // the name, such as `taiga_under`, and the heat and humidity are the climate's own.
    register_band(core, climate, underground, y_max);
  }
}

}  // namespace keldra::default_
