/*
 * Tells the map generator where flowers, mushrooms and waterlilies grow. There are two sets, one
 * for the generator "v6" and one for generators with biomes, and the constructor of `Flowers`
 * registers one of them. Both sets start from the same two templates, for land and for water, and
 * then narrow the height, the biomes or the neighbours before they register the result.
 */
#include "mods/flowers/flowers.h"

namespace keldra::flowers {
namespace {

// Replaces the template's upper limit, `world_top`, for land plants in "v6".
constexpr int mgv6_top = 30;

// `seed` is used only with biomes; the "v6" flowers share one fixed seed. `in_mgv6` leaves a
// flower out of the "v6" set alone.
struct FlowerSeed {
  const char* flower = "";
  int seed = 0;
  bool in_mgv6 = true;
};

constexpr FlowerSeed flower_seeds[] = {
    {.flower = "rose", .seed = 436},
    {.flower = "tulip", .seed = 19822},
    {.flower = "dandelion_yellow", .seed = 1220999},
    {.flower = "chrysanthemum_green", .seed = 800081, .in_mgv6 = false},
    {.flower = "geranium", .seed = 36662},
    {.flower = "viola", .seed = 1133},
    {.flower = "dandelion_white", .seed = 73133},
    {.flower = "tulip_black", .seed = 42, .in_mgv6 = false},
};

constexpr const char* mushrooms[] = {"mushroom_brown", "mushroom_red"};

/// A plant on grass above the sea.
DecorationDef on_land(std::string_view plant, const NoiseParams& noise) {
  // Serves both as the decoration's name and as the node to place, so a plant listed here needs a
  // node of that name: "rose" needs "flowers:rose".
  const std::string name = concat("flowers:", plant);
  return {.name = name,
          .place_on = {"default:dirt_with_grass"},
          .sidelen = 16,
          .noise_params = noise,
          .y_min = 1,
          .y_max = world_top,
          .decoration = {Name(name)}};
}

/// Lilies on water that is one node deep.
DecorationDef on_water(const std::string& name, double spread, const Strings& biomes) {
  // `name` labels the decoration only; the node is the waving lily in either set. Both height
  // limits are 0, so the dirt must lie exactly there, and the offset lifts the lily over the
  // water. The noise must exceed 0.4 before -0.12 + 0.3 * noise is positive, which keeps lilies in
  // patches. `param2` from 0 to 3 turns them at random.
  return {.name = name,
          .place_on = {"default:dirt"},
          .sidelen = 16,
          .noise_params =
              NoiseParams{.offset = -0.12, .scale = 0.3, .spread = Vector::all(spread), .seed = 33, .persist = 0.7},
          .biomes = biomes,
          .y_min = 0,
          .y_max = 0,
          .place_offset_y = 1,
          .decoration = {"flowers:waterlily_waving"},
          .param2 = 0,
          .param2_max = 3};
}

// All flowers use the same noise and seed here, so they favour the same places.
void register_mgv6_flower(Core& core, std::string_view flower_name) {
  DecorationDef def = on_land(flower_name, {.scale = 0.006, .spread = Vector::all(100), .seed = 436, .persist = 0.6});
  def.y_max = mgv6_top;
  core.register_decoration(def);
}

void register_mgv6_mushroom(Core& core, std::string_view mushroom_name) {
  DecorationDef def = on_land(mushroom_name, {.scale = 0.04, .spread = Vector::all(100), .seed = 7133, .persist = 0.6});
  def.y_max = mgv6_top;
  // Without biomes, a tree trunk next to the spot stands in for the forest.
  def.spawn_by = {"default:tree"};
  def.num_spawn_by = 1;
  core.register_decoration(def);
}

// The biome list is empty because "v6" has none to name.
void register_mgv6_waterlily(Core& core) { core.register_decoration(on_water("flowers:waterlily", 100, {})); }

void register_flower(Core& core, int seed, std::string_view flower_name) {
  // Positive only where the noise exceeds 0.5, since -0.02 + 0.04 * 0.5 is 0. The seed of each
  // flower puts its patches elsewhere.
  DecorationDef def =
      on_land(flower_name, {.offset = -0.02, .scale = 0.04, .spread = Vector::all(200), .seed = seed, .persist = 0.6});
  def.biomes = {"grassland", "deciduous_forest"};
  core.register_decoration(def);
}

void register_mushroom(Core& core, std::string_view mushroom_name) {
  DecorationDef def = on_land(mushroom_name, {.scale = 0.006, .spread = Vector::all(250), .seed = 2, .persist = 0.66});
  // Added to the grass from the template, so that mushrooms also grow on the floor of coniferous
  // forests.
  def.place_on.emplace_back("default:dirt_with_coniferous_litter");
  def.biomes = {"deciduous_forest", "coniferous_forest"};
  core.register_decoration(def);
}

void register_waterlily(Core& core) {
  core.register_decoration(
      on_water("default:waterlily", 200, {"rainforest_swamp", "savanna_shore", "deciduous_forest_shore"}));
}

}  // namespace

// Two of the eight flowers are left out, which makes nine decorations with the mushrooms and the
// lily, against eleven in the other set.
void Flowers::register_mgv6_decorations() {
  for (const FlowerSeed& row : flower_seeds) {
    if (row.in_mgv6) register_mgv6_flower(core_, row.flower);
  }
  for (const char* mushroom : mushrooms) register_mgv6_mushroom(core_, mushroom);
  register_mgv6_waterlily(core_);
}

void Flowers::register_decorations() {
  for (const FlowerSeed& row : flower_seeds) register_flower(core_, row.seed, row.flower);
  for (const char* mushroom : mushrooms) register_mushroom(core_, mushroom);
  register_waterlily(core_);
}

}  // namespace keldra::flowers
