/*
 * Registers the crafting, cooking, repair and fuel recipes of the basic materials. Recipes that
 * turn a square of one item into another are kept as pairs of short names, grouped by the size of
 * the square and the yield, and `register_conversions` expands them. Recipes with a pattern of
 * their own are written out in full, as are cooking and fuels. `register_crafting` is the one
 * entry point and hands everything to `core.crafting`.
 */
#include "mods/default/crafting.h"

#include "mods/default/naming.h"
#include "mods/default/recipes.h"

namespace keldra::default_ {
namespace {

// Both are short names, which `full_name` completes.
struct Conversion {
  const char* from = "";
  const char* to = "";
};

/// A square of `side` by `side` items makes `count` of another.
struct Yield {
  std::size_t side = 1;
  int count = 1;
};

// One yield holds for the whole list. With side 3 and count 1, the pair `coal_lump` and
// `coalblock` becomes a 3 by 3 grid of lumps that gives one block.
void register_conversions(Crafting& crafting, Yield yield, std::initializer_list<Conversion> conversions) {
  for (const auto& [from, to] : conversions) {
    crafting.register_craft(
        ShapedRecipe{.output = {full_name(to), yield.count}, .recipe = square(yield.side, full_name(from))});
  }
}

void register_planks(Crafting& crafting) {
  // A side of 1 means a single item anywhere in the grid: one trunk gives four planks.
  register_conversions(crafting, {.side = 1, .count = 4},
                       {{"tree", "wood"},
                        {"jungletree", "junglewood"},
                        {"pine_tree", "pine_wood"},
                        {"acacia_tree", "acacia_wood"},
                        {"aspen_tree", "aspen_wood"}});
  // Stems of bushes give one plank, a quarter of what a trunk gives.
  register_conversions(crafting, {.side = 1, .count = 1},
                       {{"bush_stem", "wood"}, {"acacia_bush_stem", "acacia_wood"}, {"pine_bush_stem", "pine_wood"}});
}

void register_blocks_of_nine(Crafting& crafting) {
  register_conversions(crafting, {.side = 3, .count = 1},
                       {{"coal_lump", "coalblock"},
                        {"steel_ingot", "steelblock"},
                        {"copper_ingot", "copperblock"},
                        {"tin_ingot", "tinblock"},
                        {"bronze_ingot", "bronzeblock"},
                        {"gold_ingot", "goldblock"},
                        {"diamond", "diamondblock"},
                        {"mese_crystal", "mese"},
                        {"obsidian_shard", "obsidian"},
                        {"snow", "snowblock"},
                        {"junglesapling", "emergent_jungle_sapling"}});
  // The way back for two of the pairs above. Nine ingots make one block and one block makes nine
  // ingots, so nothing is gained or lost; a changed count would break that balance.
  register_conversions(crafting, {.side = 1, .count = 9}, {{"bronzeblock", "bronze_ingot"}, {"snowblock", "snow"}});
}

void register_masonry(Crafting& crafting) {
  // Four items to one, where the blocks above take nine.
  register_conversions(crafting, {.side = 2, .count = 1},
                       {{"sand", "sandstone"},
                        {"desert_sand", "desert_sandstone"},
                        {"silver_sand", "silver_sandstone"},
                        {"clay_lump", "clay"},
                        {"clay_brick", "brick"}});
  // Undoes the first three pairs above without loss: four sand make one sandstone, which gives
  // four sand again.
  register_conversions(
      crafting, {.side = 1, .count = 4},
      {{"sandstone", "sand"}, {"desert_sandstone", "desert_sand"}, {"silver_sandstone", "silver_sand"}});
  // Yields as many as it takes, four for four. Sandstone is also an ingredient of the lists before
  // and after this one, and only the side tells the results apart: 1 gives sand, 2 bricks and 3
  // blocks.
  register_conversions(crafting, {.side = 2, .count = 4},
                       {{"sandstone", "sandstonebrick"},
                        {"desert_sandstone", "desert_sandstone_brick"},
                        {"silver_sandstone", "silver_sandstone_brick"},
                        {"obsidian", "obsidianbrick"},
                        {"stone", "stonebrick"},
                        {"desert_stone", "desert_stonebrick"}});
  // Also one for one, nine for nine, so bricks and blocks cost the same per piece.
  register_conversions(crafting, {.side = 3, .count = 9},
                       {{"sandstone", "sandstone_block"},
                        {"desert_sandstone", "desert_sandstone_block"},
                        {"silver_sandstone", "silver_sandstone_block"},
                        {"obsidian", "obsidian_block"},
                        {"stone", "stone_block"},
                        {"desert_stone", "desert_stone_block"}});
}

// Each inner list is one row of the grid, from top to bottom, and `none` marks a gap: a sign has
// its stick in the middle of the last row. A number after the output's name is the yield, so seven
// sticks make five wooden ladders. The lamp is one wide and two high, with the glass above the
// crystal.
void register_shapes(Crafting& crafting) {
  const Name none;
  const Name steel = "default:steel_ingot";
  const Name wood = "group:wood";
  const Name stick = "group:stick";
  const Name book = "default:book";
  const Name cactus = "default:cactus";
  register_crafts<ShapedRecipe>(
      crafting,
      {
          {"default:sign_wall_steel 3", {{steel, steel, steel}, {steel, steel, steel}, {none, stick, none}}},
          {"default:sign_wall_wood 3", {{wood, wood, wood}, {wood, wood, wood}, {none, stick, none}}},
          {"default:bookshelf", {{wood, wood, wood}, {book, book, book}, {wood, wood, wood}}},
          {"default:ladder_wood 5", {{stick, none, stick}, {stick, stick, stick}, {stick, none, stick}}},
          {"default:ladder_steel 15", {{steel, none, steel}, {steel, steel, steel}, {steel, none, steel}}},
          {"default:meselamp", {Names{"default:glass"}, Names{"default:mese_crystal"}}},
          {"default:large_cactus_seedling", {{none, cactus, none}, {cactus, cactus, cactus}, {none, cactus, none}}},
      });
}

void register_cooking(Crafting& crafting) {
  // No cooking time is given, so each recipe keeps the default of `CookingRecipe`. Both kinds of
  // cobble end as the same stone, which means the moss is lost in the furnace.
  register_crafts<CookingRecipe>(crafting, {
                                               {.output = "default:glass", .recipe = "group:sand"},
                                               {.output = "default:obsidian_glass", .recipe = "default:obsidian_shard"},
                                               {.output = "default:stone", .recipe = "default:cobble"},
                                               {.output = "default:stone", .recipe = "default:mossycobble"},
                                               {.output = "default:desert_stone", .recipe = "default:desert_cobble"},
                                           });
}

/// Wood burns longer in the order aspen, pine, apple (which the groups stand for), acacia, jungle.
const FuelRecipe fuels[] = {
    {"group:tree", 30},
    {"default:aspen_tree", 22},
    {"default:pine_tree", 26},
    {"default:acacia_tree", 34},
    {"default:jungletree", 38},

    {"group:wood", 7},
    {"default:aspen_wood", 5},
    {"default:pine_wood", 6},
    {"default:acacia_wood", 8},
    {"default:junglewood", 9},

    {"group:sapling", 5},
    {"default:bush_sapling", 3},
    {"default:acacia_bush_sapling", 4},
    {"default:pine_bush_sapling", 2},
    {"default:aspen_sapling", 4},
    {"default:pine_sapling", 5},
    {"default:acacia_sapling", 6},
    {"default:junglesapling", 6},
    {"default:emergent_jungle_sapling", 7},

    {"default:fence_aspen_wood", 5},
    {"default:fence_pine_wood", 6},
    {"default:fence_wood", 7},
    {"default:fence_acacia_wood", 8},
    {"default:fence_junglewood", 9},

    {"default:fence_rail_aspen_wood", 3},
    {"default:fence_rail_pine_wood", 4},
    {"default:fence_rail_wood", 5},
    {"default:fence_rail_acacia_wood", 6},
    {"default:fence_rail_junglewood", 7},

    {"default:bush_stem", 7},
    {"default:acacia_bush_stem", 8},
    {"default:pine_bush_stem", 6},

    {"default:junglegrass", 3},
    {"group:leaves", 4},
    {"default:cactus", 15},
    {"default:large_cactus_seedling", 5},
    {"default:papyrus", 3},
    {"default:bookshelf", 30},
    {"default:ladder_wood", 7},
    {"default:lava_source", 60},
    {"default:sign_wall_wood", 10},
    {"default:coalblock", 370},
    {"default:grass_1", 2},
    {"default:dry_grass_1", 2},
    {"default:fern_1", 2},
    {"default:marram_grass_1", 2},
    {"default:dry_shrub", 2},
};

}  // namespace

void register_crafting(Core& core) {
  register_planks(core.crafting);
  register_blocks_of_nine(core.crafting);
  register_masonry(core.crafting);
  register_shapes(core.crafting);
  // Negative wear is a bonus of 2% of a tool's full life: two tools with 30% and 40% left join
  // into one with 30 + 40 + 2 = 72%.
  core.crafting.register_craft(ToolRepairRecipe{.additional_wear = -0.02});
  register_cooking(core.crafting);
  // The times in the table depend on the yields above. A trunk burns 2 longer than its four
  // planks, as with 30 against 4 * 7 = 28 or 38 against 4 * 9 = 36, and a bush stem burns as long
  // as its one plank. When a yield or a time changes, the other should be checked too.
  for (const FuelRecipe& fuel : fuels) core.crafting.register_craft(fuel);
}

}  // namespace keldra::default_
