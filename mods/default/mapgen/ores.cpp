/*
 * Registers the ores, from tables of rows, for both kinds of generator. Each table has a row type
 * and a function that turns one row into an ore definition for the core: strata are layers that
 * follow a noise, blobs are lumps shaped by noise, and scatters are small clusters. register_ores
 * uses all three, register_mgv6_ores only blobs and scatters. The two sets share the clay and
 * gravel rows and the functions, so a change to those reaches both.
 */
#include "mods/default/mapgen/mapgen.h"
#include "mods/default/naming.h"

// Ores are placed in the order of their registration: strata, then blobs, so that no cluster lies in
// one, and among them clay first, so that none lies in a blob of sand.
namespace keldra::default_ {
namespace {

/// One cluster to a cube of `spacing` nodes.
constexpr int scarcity(int spacing) { return spacing * spacing * spacing; }

// A layer of one ore that replaces one kind of rock in one biome.
struct StratumRow {
  Name ore{};
  Name wherein{};
  /// Its mean height.
  int level = 0;
  int thickness = 0;
  const char* biome = "";
};

// Because the layers rise and fall together, their middles in the desert stay at 28, 24 and 21
// plus the same shift. Half the thicknesses add up to 2 + 1 = 3 for the upper pair, 4 apart, and
// to 1 + 1 = 2 for the lower pair, 3 apart, so the layers do not touch. Check this sum when
// changing a level or a thickness.
const StratumRow strata[] = {
    {.ore = "default:silver_sandstone",
     .wherein = "default:stone",
     .level = 28,
     .thickness = 4,
     .biome = "cold_desert"},
    {.ore = "default:silver_sandstone",
     .wherein = "default:stone",
     .level = 24,
     .thickness = 2,
     .biome = "cold_desert"},
    {.ore = "default:desert_sandstone",
     .wherein = "default:desert_stone",
     .level = 28,
     .thickness = 4,
     .biome = "desert"},
    {.ore = "default:desert_sandstone",
     .wherein = "default:desert_stone",
     .level = 24,
     .thickness = 2,
     .biome = "desert"},
    {.ore = "default:sandstone", .wherein = "default:desert_stone", .level = 21, .thickness = 2, .biome = "desert"},
};

/// All share one noise, so that they keep their distances.
void register_stratum(Core& core, const StratumRow& row) {
  // One octave with a scale of 16 moves the middle by up to 16 nodes, and half of the greatest
  // thickness, 4 / 2 = 2, comes on top. A layer at level 28 thus has the range from 10 to 46; a
  // smaller swing would cut off its crests and troughs.
  constexpr int swing = 18;
  // A scarcity of 1 skips no node, so the layer is solid. The level serves as the offset of the
  // noise, and needs the cast because braces do not allow an int variable to narrow to a double.
  core.register_ore({.ore_type = OreType::stratum,
                     .ore = row.ore,
                     .wherein = {row.wherein},
                     .clust_scarcity = 1,
                     .y_min = row.level - swing,
                     .y_max = row.level + swing,
                     .noise_params = NoiseParams{.offset = static_cast<double>(row.level),
                                                 .scale = 16,
                                                 .spread = Vector::all(128),
                                                 .seed = 90122,
                                                 .octaves = 1},
                     .stratum_thickness = row.thickness,
                     .biomes = {row.biome}});
}

// A row names only what differs from a blob in plain stone at any height.
struct BlobRow {
  Name ore{};
  Names wherein{"default:stone"};
  int y_min = world_bottom;
  int y_max = world_top;
  int seed = 0;
  // Left empty, it sets no limit, and the blob occurs in every biome.
  Strings biomes{};
};

// Clay replaces sand and not stone, so it appears only where sand already lies, from y -15 to 0.
// This row and the next are defined before the two tables, which copy them.
const BlobRow clay_blob{.ore = "default:clay", .wherein = {"default:sand"}, .y_min = -15, .y_max = 0, .seed = -316};
const BlobRow gravel_blob{.ore = "default:gravel", .seed = 766};

// For "v6", which has no biomes, so that no row here names one.
const BlobRow mgv6_blobs[] = {
    clay_blob,
    {.ore = "default:sand",
     .wherein = {"default:stone", "default:desert_stone"},
     .y_min = -31,
     .y_max = 0,
     .seed = 2316},
    {.ore = "default:dirt", .y_min = -31, .seed = 17676},
    gravel_blob,
};

// Silver sand has the seed that sand has in the other table, but no limits of height. Dirt is held
// to the biomes listed, where the "v6" row lets it occur anywhere from y -31 up.
const BlobRow blobs[] = {
    clay_blob,
    {.ore = "default:silver_sand", .seed = 2316},
    {.ore = "default:dirt",
     .y_min = -31,
     .seed = 17676,
     .biomes = {"taiga", "snowy_grassland", "grassland", "coniferous_forest", "deciduous_forest",
                "deciduous_forest_shore", "rainforest", "rainforest_swamp"}},
    gravel_blob,
};

void register_blob(Core& core, const BlobRow& row) {
  // There is one blob to 16 * 16 * 16 = 4096 nodes, within a cube of 5. With one octave the noise
  // stays between 0.5 - 0.2 = 0.3 and 0.5 + 0.2 = 0.7. The seed is the only part of the noise that
  // comes from the row, so blobs of different seeds take different shapes.
  core.register_ore(
      {.ore_type = OreType::blob,
       .ore = row.ore,
       .wherein = row.wherein,
       .clust_scarcity = scarcity(16),
       .clust_size = 5,
       .y_min = row.y_min,
       .y_max = row.y_max,
       .noise_threshold = 0,
       .noise_params =
           NoiseParams{
               .offset = 0.5, .scale = 0.2, .spread = Vector::all(5), .seed = row.seed, .octaves = 1, .persist = 0},
       .biomes = row.biomes});
}

/// Clusters in stone, each of `ores` nodes within a cube of `size`.
struct ScatterRow {
  // The name without "default:", which register_scatter adds; the rows of strata and blobs hold
  // full names.
  const char* ore = "";
  int y_min = 0;
  int y_max = 0;
  // The edge of the cube that holds one cluster on average, so the smaller it is, the more
  // clusters there are: 8 gives one to 512 nodes, 36 one to 46656.
  int spacing = 0;
  // Must not exceed the size cubed: 8 ores in a cube of 3 fill 8 of its 27 nodes.
  int ores = 0;
  int size = 0;
};

// Ranges of one ore may overlap here, and then add up. Below y 0 coal comes from two rows, 8 ores
// in 512 nodes and 27 in 24 * 24 * 24 = 13824, together 9 in 512. The same holds for iron from y
// -64 down.
constexpr ScatterRow mgv6_clusters[] = {
    {.ore = "stone_with_coal", .y_min = 1025, .y_max = world_top, .spacing = 8, .ores = 9, .size = 3},
    {.ore = "stone_with_coal", .y_min = world_bottom, .y_max = 64, .spacing = 8, .ores = 8, .size = 3},
    {.ore = "stone_with_coal", .y_min = world_bottom, .y_max = 0, .spacing = 24, .ores = 27, .size = 6},
    {.ore = "stone_with_iron", .y_min = 1025, .y_max = world_top, .spacing = 9, .ores = 12, .size = 3},
    {.ore = "stone_with_iron", .y_min = world_bottom, .y_max = 0, .spacing = 7, .ores = 5, .size = 3},
    {.ore = "stone_with_iron", .y_min = world_bottom, .y_max = -64, .spacing = 24, .ores = 27, .size = 6},
    {.ore = "stone_with_copper", .y_min = 1025, .y_max = world_top, .spacing = 9, .ores = 5, .size = 3},
    {.ore = "stone_with_copper", .y_min = -63, .y_max = -16, .spacing = 12, .ores = 4, .size = 3},
    {.ore = "stone_with_copper", .y_min = world_bottom, .y_max = -64, .spacing = 9, .ores = 5, .size = 3},
    {.ore = "stone_with_tin", .y_min = 1025, .y_max = world_top, .spacing = 10, .ores = 5, .size = 3},
    {.ore = "stone_with_tin", .y_min = -127, .y_max = -32, .spacing = 13, .ores = 4, .size = 3},
    {.ore = "stone_with_tin", .y_min = world_bottom, .y_max = -128, .spacing = 10, .ores = 5, .size = 3},
    {.ore = "stone_with_gold", .y_min = 1025, .y_max = world_top, .spacing = 13, .ores = 5, .size = 3},
    {.ore = "stone_with_gold", .y_min = -255, .y_max = -64, .spacing = 15, .ores = 3, .size = 2},
    {.ore = "stone_with_gold", .y_min = world_bottom, .y_max = -256, .spacing = 13, .ores = 5, .size = 3},
    {.ore = "stone_with_mese", .y_min = 1025, .y_max = world_top, .spacing = 14, .ores = 5, .size = 3},
    {.ore = "stone_with_mese", .y_min = -255, .y_max = -64, .spacing = 18, .ores = 3, .size = 2},
    {.ore = "stone_with_mese", .y_min = world_bottom, .y_max = -256, .spacing = 14, .ores = 5, .size = 3},
    {.ore = "stone_with_diamond", .y_min = 1025, .y_max = world_top, .spacing = 15, .ores = 4, .size = 3},
    {.ore = "stone_with_diamond", .y_min = -255, .y_max = -128, .spacing = 17, .ores = 4, .size = 3},
    {.ore = "stone_with_diamond", .y_min = world_bottom, .y_max = -256, .spacing = 15, .ores = 4, .size = 3},
    {.ore = "mese", .y_min = 1025, .y_max = world_top, .spacing = 36, .ores = 3, .size = 2},
    {.ore = "mese", .y_min = world_bottom, .y_max = -1024, .spacing = 36, .ores = 3, .size = 2},
};

// Here the ranges of one ore never overlap: each deep row ends one node below the start of the row
// above it, as coal does with -128 and -127. Moving one bound means moving its neighbour too, or a
// gap or a doubled layer appears. Deeper is richer: gold goes from 3 ores in 15 * 15 * 15 = 3375
// nodes to 5 in 13 * 13 * 13 = 2197.
constexpr ScatterRow clusters[] = {
    {.ore = "stone_with_coal", .y_min = 1025, .y_max = world_top, .spacing = 8, .ores = 9, .size = 3},
    {.ore = "stone_with_coal", .y_min = -127, .y_max = 64, .spacing = 8, .ores = 8, .size = 3},
    {.ore = "stone_with_coal", .y_min = world_bottom, .y_max = -128, .spacing = 12, .ores = 30, .size = 5},
    {.ore = "stone_with_tin", .y_min = 1025, .y_max = world_top, .spacing = 10, .ores = 5, .size = 3},
    {.ore = "stone_with_tin", .y_min = -127, .y_max = -64, .spacing = 13, .ores = 4, .size = 3},
    {.ore = "stone_with_tin", .y_min = world_bottom, .y_max = -128, .spacing = 10, .ores = 5, .size = 3},
    {.ore = "stone_with_copper", .y_min = 1025, .y_max = world_top, .spacing = 9, .ores = 5, .size = 3},
    {.ore = "stone_with_copper", .y_min = -127, .y_max = -64, .spacing = 12, .ores = 4, .size = 3},
    {.ore = "stone_with_copper", .y_min = world_bottom, .y_max = -128, .spacing = 9, .ores = 5, .size = 3},
    {.ore = "stone_with_iron", .y_min = 1025, .y_max = world_top, .spacing = 9, .ores = 12, .size = 3},
    {.ore = "stone_with_iron", .y_min = -255, .y_max = -128, .spacing = 7, .ores = 5, .size = 3},
    {.ore = "stone_with_iron", .y_min = world_bottom, .y_max = -256, .spacing = 12, .ores = 29, .size = 5},
    {.ore = "stone_with_gold", .y_min = 1025, .y_max = world_top, .spacing = 13, .ores = 5, .size = 3},
    {.ore = "stone_with_gold", .y_min = -511, .y_max = -256, .spacing = 15, .ores = 3, .size = 2},
    {.ore = "stone_with_gold", .y_min = world_bottom, .y_max = -512, .spacing = 13, .ores = 5, .size = 3},
    {.ore = "stone_with_mese", .y_min = 1025, .y_max = world_top, .spacing = 14, .ores = 5, .size = 3},
    {.ore = "stone_with_mese", .y_min = -1023, .y_max = -512, .spacing = 18, .ores = 3, .size = 2},
    {.ore = "stone_with_mese", .y_min = world_bottom, .y_max = -1024, .spacing = 14, .ores = 5, .size = 3},
    {.ore = "stone_with_diamond", .y_min = 1025, .y_max = world_top, .spacing = 15, .ores = 4, .size = 3},
    {.ore = "stone_with_diamond", .y_min = -2047, .y_max = -1024, .spacing = 17, .ores = 4, .size = 3},
    {.ore = "stone_with_diamond", .y_min = world_bottom, .y_max = -2048, .spacing = 15, .ores = 4, .size = 3},
    {.ore = "mese", .y_min = 1025, .y_max = world_top, .spacing = 36, .ores = 3, .size = 2},
    {.ore = "mese", .y_min = -4095, .y_max = -2048, .spacing = 36, .ores = 3, .size = 2},
    {.ore = "mese", .y_min = world_bottom, .y_max = -4096, .spacing = 28, .ores = 5, .size = 3},
};

void register_scatter(Core& core, const ScatterRow& row) {
  // Only default:stone is replaced, so desert stone holds none of these ores. No biomes are given,
  // and height alone limits a cluster.
  core.register_ore({.ore_type = OreType::scatter,
                     .ore = full_name(row.ore),
                     .wherein = {"default:stone"},
                     .clust_scarcity = scarcity(row.spacing),
                     .clust_num_ores = row.ores,
                     .clust_size = row.size,
                     .y_min = row.y_min,
                     .y_max = row.y_max});
}

}  // namespace

// Strata are left out, since each of them is bound to a biome.
void register_mgv6_ores(Core& core) {
  for (const BlobRow& row : mgv6_blobs) register_blob(core, row);
  for (const ScatterRow& row : mgv6_clusters) register_scatter(core, row);
}

// The order within a table counts as much as the order of the loops, so a new row has to be put
// where its turn should come.
void register_ores(Core& core) {
  for (const StratumRow& row : strata) register_stratum(core, row);
  for (const BlobRow& row : blobs) register_blob(core, row);
  for (const ScatterRow& row : clusters) register_scatter(core, row);
}

}  // namespace keldra::default_
