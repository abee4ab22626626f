/*
 * Registers stone, cobble, bricks, blocks, sandstones and obsidian from a single table. The group
 * sets at the top decide how hard each row is to dig and whether it counts as stone in recipes, so
 * changing one set changes every row that names it.
 */
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {

void register_stones(Core& core) {
  using enum Make;
  // A higher cracky rating digs faster: the steel pickaxe in tools.cpp lists 0.80 seconds for
  // rating 3 and 1.60 for rating 2. Any nonzero stone rating satisfies an ingredient of
  // group:stone; the sandstone sets lack that group and so cannot make stone tools.
  const Groups rough = {{"cracky", 3}, {"stone", 1}};
  const Groups cobbled = {{"cracky", 3}, {"stone", 2}};
  const Groups dressed = {{"cracky", 2}, {"stone", 1}};
  const Groups sandstone = {{"crumbly", 1}, {"cracky", 3}};
  const Groups dressed_sandstone = {{"cracky", 2}};
  // Level 2 shuts out tools with a lower maxlevel, so the bronze pickaxe is the first in the tool
  // table that can dig it.
  const Groups obsidian = {{"cracky", 1}, {"level", 2}};

  // Short rows rely on the order name, description, groups, make in BlockRow. The two rows with
  // designated fields drop their cobbled form instead of themselves.
  const BlockRow stones[] = {
      {.name = "stone", .description = "Stone", .groups = rough, .drop = "default:cobble", .legacy_mineral = true},
      {"cobble", "Cobblestone", cobbled, built},
      {"stonebrick", "Stone Brick", dressed, brick},
      {"stone_block", "Stone Block", dressed, built},
      {"mossycobble", "Mossy Cobblestone", rough, built},
      {.name = "desert_stone",
       .description = "Desert Stone",
       .groups = rough,
       .drop = "default:desert_cobble",
       .legacy_mineral = true},
      {"desert_cobble", "Desert Cobblestone", cobbled, built},
      {"desert_stonebrick", "Desert Stone Brick", dressed, brick},
      {"desert_stone_block", "Desert Stone Block", dressed, built},
      {"sandstone", "Sandstone", sandstone, natural},
      {"sandstonebrick", "Sandstone Brick", dressed_sandstone, brick},
      {"sandstone_block", "Sandstone Block", dressed_sandstone, built},
      {"desert_sandstone", "Desert Sandstone", sandstone, natural},
      {"desert_sandstone_brick", "Desert Sandstone Brick", dressed_sandstone, brick},
      {"desert_sandstone_block", "Desert Sandstone Block", dressed_sandstone, built},
      {"silver_sandstone", "Silver Sandstone", sandstone, natural},
      {"silver_sandstone_brick", "Silver Sandstone Brick", dressed_sandstone, brick},
      {"silver_sandstone_block", "Silver Sandstone Block", dressed_sandstone, built},
      {"obsidian", "Obsidian", obsidian, natural},
      {"obsidianbrick", "Obsidian Brick", obsidian, brick},
      {"obsidian_block", "Obsidian Block", obsidian, built},
  };
  for (const BlockRow& row : stones) register_block(core, row);
}

}  // namespace keldra::default_
