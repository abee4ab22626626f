/*
 * Registers three containers as nodes, each with a crafting recipe, and the recipes that turn them
 * back into raw material. The table of rows drives register_vessel, while register_recycling names
 * the same nodes in its own strings, so a renamed row needs its recycling recipe changed too. At
 * load the shelf comes first, then the rows, then recycling, and last the glass fragments are
 * offered as dungeon loot.
 */
#include "mods/vessels/vessels.h"

#include "mods/default/functions/sounds.h"
#include "mods/default/recipes.h"
#include "mods/vessels/shelf.h"

namespace keldra::vessels {
namespace {

constexpr const char* fragments = "vessels:glass_fragments";

struct VesselRow {
  const char* name = "";
  const char* description = "";
  /// Ends the stem of the inventory image, where that is not the tile.
  const char* icon_suffix = "";
  NodeSounds (*sounds)(NodeSounds) = default_::node_sound_glass_defaults;
  Name material = "default:glass";
  default_::GridDrawing grid{};
  // Matches what register_recycling gives back, so no material is gained or lost. The glass
  // bottle's grid has 5 filled cells and yields 10; those 10 make 5 fragments, which cook into 5
  // glass. Steel goes one to one: 5 ingots, 5 bottles, 5 ingots.
  int yield = 0;
};

const VesselRow vessel_rows[] = {
    {.name = "glass_bottle", .description = "Empty Glass Bottle", .grid = {"#.#", "#.#", ".#."}, .yield = 10},
    {.name = "drinking_glass",
     .description = "Empty Drinking Glass",
     .icon_suffix = "_inv",
     .grid = {"#.#", "#.#", "###"},
     .yield = 14},
    {.name = "steel_bottle",
     .description = "Empty Heavy Steel Bottle",
     .sounds = default_::node_sound_defaults,
     .material = "default:steel_ingot",
     .grid = {"#.#", "#.#", ".#."},
     .yield = 5},
};

void register_vessel(Core& core, const VesselRow& row) {
  const Name name(concat("vessels:", row.name));
  const std::string image = concat("vessels_", row.name, ".png");
  core.register_node(name, {.description = S(row.description),
                            .drawtype = DrawType::plantlike,
                            .tiles = {image},
                            .inventory_image = concat("vessels_", row.name, row.icon_suffix, ".png"),
                            .wield_image = image,
                            .paramtype = ParamType::light,
                            .walkable = false,
                            .is_ground_content = false,
                            .selection_box = fixed_box({-0.25, -0.5, -0.25, 0.25, 0.3, 0.25}),
                            .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
                            .sounds = row.sounds({})});
  core.crafting.register_craft(
      ShapedRecipe{.output = {name, row.yield}, .recipe = default_::grid_of(row.material, row.grid)});
}

void register_recycling(Core& core) {
  core.register_craftitem(fragments,
                          {.description = S("Glass Fragments"), .inventory_image = "vessels_glass_fragments.png"});
  // Each recipe takes two of the same item, so a bottle and a drinking glass do not combine.
  for (const Name glassware : {"vessels:glass_bottle", "vessels:drinking_glass"}) {
    core.crafting.register_craft(ShapelessRecipe{.output = fragments, .recipe = {glassware, glassware}});
  }
  core.crafting.register_craft(CookingRecipe{.output = "default:glass", .recipe = fragments});
  core.crafting.register_craft(CookingRecipe{.output = "default:steel_ingot", .recipe = "vessels:steel_bottle"});
}

}  // namespace

void load(Core& core, const default_::Default& base, dungeon_loot::DungeonLoot* loot) {
  register_shelf(core, base);
  for (const VesselRow& row : vessel_rows) register_vessel(core, row);
  register_recycling(core);
  // A null `loot` skips just this entry; the nodes and recipes above do not depend on it.
  if (loot) loot->register_({.name = fragments, .chance = 0.35, .count = dungeon_loot::Range{1, 4}});
}

}  // namespace keldra::vessels
