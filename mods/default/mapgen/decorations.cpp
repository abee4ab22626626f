/*
 * Registers the decorations for generators that have biomes. register_decorations walks two tables
 * of schematics and calls the helpers for grasses, sand plants, tundra and sea life. These paths
 * all end in register_growth, which joins a Habitat and a Spread to a partly filled DecorationDef
 * and hands it to the core. Growths with the same noise seed and spread thrive in the same places,
 * or in opposite ones if their scales differ in sign. The order of the calls matters, because a
 * decoration that swaps the surface node decides what can still grow there.
 */
#include "mods/default/mapgen/density.h"
#include "mods/default/mapgen/mapgen.h"
#include "mods/default/naming.h"
#include "mods/default/trees/schematics.h"

// Decorations are placed in the order of their registration, and what comes first takes the ground.
namespace keldra::default_ {
namespace {

/// Where a decoration grows.
struct Habitat {
  // The surface must be one of these nodes, so a patch that swaps the surface for another node
  // shuts out whatever does not list it.
  Names ground{};
  Strings biomes{};
  // Both heights are inclusive: the papyrus rows give 0 and 0 and so keep to a single level.
  int y_min = 1;
  int y_max = world_top;
};

// These stand before the habitats and tables built from them, since the globals of one file are
// initialised from top to bottom.
const Name grass = "default:dirt_with_grass";
const Name snowy_dirt = "default:dirt_with_snow";
const Name sand = "default:sand";

const Habitat deciduous_forest{{grass}, {"deciduous_forest"}};
// Overlaps deciduous_forest, so the grasses and the common bush also grow among the trees.
const Habitat grassy_land{{grass}, {"grassland", "deciduous_forest"}};
const Habitat rainforest{{"default:dirt_with_rainforest_litter"}, {"rainforest"}};
const Habitat savanna{{"default:dry_dirt_with_dry_grass"}, {"savanna"}};
const Habitat pine_forest{.ground = {snowy_dirt, "default:dirt_with_coniferous_litter"},
                          .biomes = {"taiga", "coniferous_forest"},
                          .y_min = 4};
const Habitat desert{.ground = {"default:desert_sand"}, .biomes = {"desert"}, .y_min = 4};

/// One noise for the trees: those with scales of opposite signs stand apart.
constexpr Density forest(double offset, double scale) {
  // The density is offset + scale * noise, and nothing grows at zero or below. Pines have 0.010 +
  // 0.048n and small pines 0.010 - 0.048n: a noise of 0.5 gives 0.034 against -0.014, a noise of
  // -0.5 the reverse, and between about -0.21 and 0.21 both grow.
  return {.offset = offset, .scale = scale, .spread = 250, .seed = 2, .persist = 0.66};
}
// The bare savanna patches in register_decorations repeat this seed and spread. Change them
// together, or the patches no longer follow the dry grass.
constexpr Density meadow(double offset, double scale) {
  return {.offset = offset, .scale = scale, .spread = 200, .seed = 329};
}
// Positive only where the noise passes 0.4. bush and pine_bush have the same seed, but their
// habitats have no biome in common.
constexpr Density bushes(int seed) {
  return {.offset = -0.004, .scale = 0.01, .spread = 100, .seed = seed, .persist = 0.7};
}
// Shared by large_cactus and the plain cactus, so both stand in the same parts of the desert,
// where the noise passes 1/3.
constexpr Density cacti{.offset = -0.0003, .scale = 0.0009, .spread = 200, .seed = 230};
// Positive above a noise of about 0.43. The jungle trees of the swamp have the same seed and
// spread but a negative scale, which keeps them to the other side of the noise.
constexpr Density papyrus{.offset = -0.3, .scale = 0.7, .spread = 200, .seed = 354, .persist = 0.7};

/// The sides of the squares in which the density is the same.
constexpr int fine = 4;
constexpr int medium = 16;
constexpr int coarse = 80;

// How densely something grows, by noise or evenly. A row that gives a density alone keeps the
// medium side.
struct Spread {
  /// Without it, `fill_ratio` holds.
  std::optional<Density> density{};
  // Taken from the definition's own default, because register_growth assigns it in every case and
  // must not change it for rows that leave it out.
  double fill_ratio = DecorationDef().fill_ratio;
  int sidelen = medium;
};

// Without noise the density is the same everywhere, so large squares lose nothing: 0.1 asks for
// 0.1 * 80 * 80 = 640 places in each.
Spread evenly(double fill_ratio) { return {.fill_ratio = fill_ratio, .sidelen = coarse}; }
// Squares of 4 nodes let the edge of a patch follow the noise closely.
Spread patches(const Density& density) { return {.density = density, .sidelen = fine}; }

/// `def` with its name, which may be empty, and where and how densely it grows.
void register_growth(Core& core, std::string_view name, const Habitat& habitat, const Spread& spread,
                     DecorationDef def) {
  // An empty name leaves def.name as it came, which the ground patches and the snow make use of.
  if (!name.empty()) def.name = full_name(name).str();
  // From here on the caller's values are overwritten. What belongs to the single growth, such as
  // its nodes, flags, rotation, height and param2, passes through untouched.
  def.place_on = habitat.ground;
  def.biomes = habitat.biomes;
  def.y_min = habitat.y_min;
  def.y_max = habitat.y_max;
  def.sidelen = spread.sidelen;
  def.fill_ratio = spread.fill_ratio;
  if (spread.density) def.noise_params = spread.density->noise();
  core.register_decoration(def);
}

/// How a schematic is set down. A log lies on ground that is level all around it.
enum class Stance { centred, turned, log, corner };

// Many rows are filled by position, so the order of the first four fields must stay as it is.
struct SchematicRow {
  const char* name = "";
  Habitat habitat{};
  Spread spread{};
  Stance stance = Stance::centred;
  // Counts for every stance but log, which has a fixed offset of 1.
  int offset_y = 0;
  /// Where it differs from the name.
  const char* file = nullptr;
  /// What is very tall needs chunks of this many blocks.
  int least_chunksize = 0;
};

// The logs of apple, acacia and aspen use the noise of their trees and so lie among them: at a
// noise of 1 apple trees have a density of 0.039 and apple logs 0.0019. The swamp tree has a name
// of its own, but takes the schematic of jungle_tree through its file.
const SchematicRow trees[] = {
    {"apple_tree", deciduous_forest, {forest(0.024, 0.015)}, Stance::turned},
    {"apple_log", deciduous_forest, {forest(0.0012, 0.0007)}, Stance::log},
    {.name = "emergent_jungle_tree",
     .habitat = {.ground = rainforest.ground, .biomes = rainforest.biomes, .y_max = 32},
     .spread = {.density = Density{.scale = 0.0025, .spread = 250, .seed = 2685, .persist = 0.7}, .sidelen = coarse},
     .stance = Stance::turned,
     .offset_y = -4,
     .least_chunksize = 5},
    {"jungle_tree", rainforest, evenly(0.1), Stance::turned},
    // Where the papyrus is not.
    {.name = "jungle_tree(swamp)",
     .habitat = {.ground = {"default:dirt"}, .biomes = {"rainforest_swamp"}, .y_min = -1, .y_max = 0},
     .spread = {Density{.scale = -0.1, .spread = 200, .seed = 354, .octaves = 1, .persist = 0.5}},
     .stance = Stance::turned,
     .file = "jungle_tree"},
    {"jungle_log", rainforest, evenly(0.005), Stance::log},
    {"pine_tree", pine_forest, {forest(0.010, 0.048)}},
    {"small_pine_tree", pine_forest, {forest(0.010, -0.048)}},
    {"pine_log", pine_forest, evenly(0.0018), Stance::log},
    {"acacia_tree", savanna, {forest(0, 0.002)}, Stance::turned},
    {"acacia_log", savanna, {forest(0, 0.001)}, Stance::log},
    {"aspen_tree", deciduous_forest, {forest(0, -0.015)}},
    {"aspen_log", deciduous_forest, {forest(0, -0.0008)}, Stance::log},
    {"large_cactus", desert, {cacti}, Stance::turned},
};

// The two papyrus rows share noise and height and differ in ground, biome and schematic.
const SchematicRow shrubs[] = {
    {"papyrus_on_dirt",
     {.ground = {"default:dirt"}, .biomes = {"rainforest_swamp"}, .y_min = 0, .y_max = 0},
     {papyrus},
     Stance::corner},
    {"papyrus_on_dry_dirt",
     {.ground = {"default:dry_dirt"}, .biomes = {"savanna_shore"}, .y_min = 0, .y_max = 0},
     {papyrus},
     Stance::corner},
    {"bush", grassy_land, {bushes(137)}},
    {.name = "blueberry_bush",
     .habitat = {{grass, snowy_dirt}, {"grassland", "snowy_grassland"}},
     .spread = {bushes(697)},
     .offset_y = 1},
    {"acacia_bush", savanna, {bushes(90155)}},
    {"pine_bush", {.ground = {snowy_dirt}, .biomes = {"taiga", "snowy_grassland"}, .y_min = 4}, {bushes(137)}},
};

void register_schematic(Core& core, const SchematicRow& row) {
  // With 5 blocks of 16 nodes the emergent jungle tree asks for chunks 80 nodes high, and is left
  // out altogether where they are smaller. The default of 0 lets the other rows pass.
  if (core.mapgen.get_mapgen_params().chunksize < row.least_chunksize) return;
  const bool is_log = row.stance == Stance::log;
  // A corner schematic is centred on neither axis, a log on x alone, and the others on both.
  DecorationDef def{.deco_type = DecorationType::schematic,
                    .flags = {.place_center_x = row.stance != Stance::corner,
                              .place_center_z = row.stance != Stance::corner && !is_log},
                    .place_offset_y = is_log ? 1 : row.offset_y,
                    .schematic = schematic_path(core, concat(row.file ? row.file : row.name, ".kqs"))};
  if (is_log || row.stance == Stance::turned) def.rotation = SchematicRotation::random;
  if (is_log) {
    // A node has eight neighbours on its own level, so asking for 8 of the habitat's ground
    // refuses a spot at an edge or beside another soil.
    def.spawn_by = row.habitat.ground;
    def.num_spawn_by = 8;
  }
  register_growth(core, row.name, row.habitat, row.spread, std::move(def));
}

/// A plant under the name of its node.
void register_plant(Core& core, std::string_view name, const Habitat& habitat, const Spread& spread,
                    DecorationDef def = {}) {
  // Replaces any nodes the caller has set. A growth that picks among several nodes, such as marram
  // grass, therefore goes to register_growth directly.
  def.decoration = {full_name(name)};
  register_growth(core, name, habitat, spread, std::move(def));
}

/// One of `nodes` takes the place of the surface node.
DecorationDef in_the_ground(Names nodes) {
  // Decorations start one node above the ground, so -1 reaches the surface itself. The flag is
  // needed because a decoration otherwise leaves solid nodes alone.
  return {.flags = {.force_placement = true}, .place_offset_y = -1, .decoration = std::move(nodes)};
}

void register_grass_decoration(Core& core, double offset, double scale, int length) {
  register_plant(core, concat("grass_", length), grassy_land, {meadow(offset, scale)});
}

void register_dry_grass_decoration(Core& core, double offset, double scale, int length) {
  register_plant(core, concat("dry_grass_", length), savanna, {meadow(offset, scale)});
}

void register_fern_decoration(Core& core, int seed, int length) {
  register_plant(core, concat("fern_", length),
                 {.ground = {"default:dirt_with_coniferous_litter"}, .biomes = {"coniferous_forest"}, .y_min = 6},
                 {Density{.scale = 0.2, .spread = 100, .seed = seed, .persist = 0.7}});
}

/// Long grass grows only where the noise is high, short grass also where it is low.
void register_grasses(Core& core) {
  // All five lengths reach 0.06 at a noise of 1. As the noise falls, the long ones vanish first:
  // length 5 at 1/3 (-0.03 + 0.09 / 3 = 0), length 3 at 0 and length 1 at -1.
  register_grass_decoration(core, -0.03, 0.09, 5);
  register_grass_decoration(core, -0.015, 0.075, 4);
  register_grass_decoration(core, 0, 0.06, 3);
  register_grass_decoration(core, 0.015, 0.045, 2);
  register_grass_decoration(core, 0.03, 0.03, 1);

  // These too meet at 0.06 for a noise of 1, but here short grass thickens as the noise falls: at
  // -1 length 1 has 0.12 and length 5 has -0.04.
  register_dry_grass_decoration(core, 0.01, 0.05, 5);
  register_dry_grass_decoration(core, 0.03, 0.03, 4);
  register_dry_grass_decoration(core, 0.05, 0.01, 3);
  register_dry_grass_decoration(core, 0.07, -0.01, 2);
  register_dry_grass_decoration(core, 0.09, -0.03, 1);

  // The lengths of fern differ in seed and not in offset, so each follows a noise of its own.
  register_fern_decoration(core, 14936, 3);
  register_fern_decoration(core, 801, 2);
  register_fern_decoration(core, 5, 1);

  register_plant(core, "junglegrass", rainforest, evenly(0.1));
}

void register_sand_plants(Core& core) {
  register_plant(core, "dry_shrub",
                 {.ground = {"default:desert_sand", sand, "default:silver_sand"},
                  .biomes = {"desert", "sandstone_desert", "cold_desert"},
                  .y_min = 2},
                 {meadow(0, 0.02)}, {.param2 = 4});
  // One of the three nodes is taken at each place. The noise counts by its absolute value, so the
  // density is positive where that passes 0.7 / 4 = 0.175, on both sides of zero.
  register_growth(core, "marram_grass",
                  {.ground = {sand}, .biomes = {"coniferous_forest_dunes", "grassland_dunes"}, .y_min = 4, .y_max = 6},
                  patches({.offset = -0.7,
                           .scale = 4,
                           .spread = 16,
                           .seed = 513337,
                           .octaves = 1,
                           .persist = 0,
                           .flags = "absvalue, eased"}),
                  {.decoration = {"default:marram_grass_1", "default:marram_grass_2", "default:marram_grass_3"}});
}

void register_tundra_patches(Core& core) {
  const Name moss = "default:permafrost_with_moss";
  const Name stones = "default:permafrost_with_stones";
  register_growth(core, "", {.ground = {stones}, .biomes = {"tundra"}, .y_min = 2, .y_max = 50},
                  patches({.offset = -0.8, .scale = 2, .spread = 100, .seed = 53995, .persist = 1}),
                  in_the_ground({moss}));
  // Moss is listed because the patches above have just put it in place of some of the stones,
  // which would otherwise stay free of snow.
  register_growth(
      core, "",
      {.ground = {moss, stones, "default:stone", "default:gravel"}, .biomes = {"tundra", "tundra_beach"}, .y_max = 50},
      patches({.scale = 1, .spread = 100, .seed = 172555, .persist = 1}), {.decoration = {"default:snow"}});
}

void register_sea_life(Core& core) {
  // -4 + 4n is positive only for a noise above 1, which one octave cannot reach alone, so corals
  // keep to the rare peaks where octaves add up.
  register_growth(
      core, "corals",
      {.ground = {sand}, .biomes = {"desert_ocean", "savanna_ocean", "rainforest_ocean"}, .y_min = -8, .y_max = -2},
      patches({.offset = -4, .scale = 4, .spread = 50, .seed = 7013, .persist = 0.7}),
      in_the_ground({"default:coral_green", "default:coral_pink", "default:coral_cyan", "default:coral_brown",
                     "default:coral_orange", "default:coral_skeleton"}));

  // Its height, in sixteenths of a node
  DecorationDef kelp = in_the_ground({"default:sand_with_kelp"});
  // 48 / 16 = 3 nodes at least and 96 / 16 = 6 at most. On ground at y -5, the highest allowed,
  // the tallest kelp ends at y 1.
  kelp.param2 = 48;
  kelp.param2_max = 96;
  register_growth(core, "kelp",
                  {.ground = {sand},
                   .biomes = {"taiga_ocean", "snowy_grassland_ocean", "grassland_ocean", "coniferous_forest_ocean",
                              "deciduous_forest_ocean", "sandstone_desert_ocean", "cold_desert_ocean"},
                   .y_min = -10,
                   .y_max = -5},
                  {Density{.offset = -0.04, .scale = 0.1, .spread = 200, .seed = 87112, .persist = 0.7}}, kelp);
}

}  // namespace

// The savanna patches have to come first: they turn the surface into dry_dirt, which
// savanna.ground does not list, so the acacias and dry grass registered later stay off them. Their
// density, -1.5 - 1.5n, is positive only where the noise drops below -1.
void register_decorations(Core& core) {
  // Bare patches in the savanna, where the dry grass is sparsest.
  register_growth(core, "", savanna,
                  patches({.offset = -1.5, .scale = -1.5, .spread = 200, .seed = 329, .octaves = 4, .persist = 1}),
                  in_the_ground({"default:dry_dirt"}));
  for (const SchematicRow& row : trees) register_schematic(core, row);
  // Follows large_cactus, which has the same noise and habitat and so gets the first choice of the
  // ground.
  register_plant(core, "cactus", desert, {cacti}, {.height = 2, .height_max = 5});
  for (const SchematicRow& row : shrubs) register_schematic(core, row);
  register_grasses(core);
  register_sand_plants(core);
  register_tundra_patches(core);
  register_sea_life(core);
}

}  // namespace keldra::default_
