/*
 * Registers trunks, planks, leaves and saplings for the trees, and the apples that grow back. A
 * TreeRow passes through register_tree, which hands it to register_wood and register_leaves and
 * its sapling part to register_sapling. Apples follow a cycle: picking one that grew leaves an
 * invisible mark with a running timer, and when that fires regrow_apple either hands over to ripen
 * or removes the mark. The node's param2 tells a grown apple from a placed one.
 */
#include "builtin/game/item/using.h"
#include "mods/default/functions/growth.h"
#include "mods/default/functions/leafdecay.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

const Name apple = "default:apple";
const Name apple_mark = "default:apple_mark";

struct TreeRow {
  /// The first word of the descriptions of trunk and planks.
  const char* kind = "";
  // Node name without the mod prefix; it also names the bark texture and, with _top, the rings.
  const char* trunk = "";
  const char* planks = "";
  const char* leaves = "";
  const char* leaves_description = "";
  /// Soft wood is quicker to chop and to burn.
  bool soft = false;
  // Set only where a texture with the suffix _simple goes with the leaves; register_leaves then
  // asks for it by that name.
  bool has_simple_leaves = false;
  SaplingRow sapling{};
};

// Shared by the saplings except the aspen's, which is narrower and taller.
constexpr Outline sapling_outline{.half_width = 4, .top = 7};

constexpr TreeRow apple_tree{
    .kind = "Apple",
    .trunk = "tree",
    .planks = "wood",
    .leaves = "leaves",
    .leaves_description = "Apple Tree Leaves",
    .has_simple_leaves = true,
    .sapling = {.name = "sapling",
                .description = "Apple Tree Sapling",
                .outline = sapling_outline,
                .growth = {{-3, 1, -3}, {3, 6, 3}}},
};

constexpr TreeRow jungle_tree{
    .kind = "Jungle",
    .trunk = "jungletree",
    .planks = "junglewood",
    .leaves = "jungleleaves",
    .leaves_description = "Jungle Tree Leaves",
    .has_simple_leaves = true,
    .sapling = {.name = "junglesapling",
                .description = "Jungle Tree Sapling",
                .outline = sapling_outline,
                .growth = {{-2, 1, -2}, {2, 15, 2}}},
};

// Not part of a TreeRow, since it brings no wood or leaves of its own; register_tree_nodes
// registers it directly. The jungle leaves name only junglesapling, not this one. Its growth
// begins at y = -5, while the saplings in the tree rows begin at 1.
constexpr SaplingRow emergent_jungle_sapling{
    .name = "emergent_jungle_sapling",
    .description = "Emergent Jungle Tree Sapling",
    .outline = sapling_outline,
    .growth = {{-3, -5, -3}, {3, 31, 3}},
};

// `soft` reaches only the wood, so the sapling has to state its own flammable rating of 3.
constexpr TreeRow pine_tree{
    .kind = "Pine",
    .trunk = "pine_tree",
    .planks = "pine_wood",
    .leaves = "pine_needles",
    .leaves_description = "Pine Needles",
    .soft = true,
    .sapling = {.name = "pine_sapling",
                .description = "Pine Tree Sapling",
                .outline = sapling_outline,
                .flammable = 3,
                .growth = {{-2, 1, -2}, {2, 14, 2}}},
};

constexpr TreeRow acacia_tree{
    .kind = "Acacia",
    .trunk = "acacia_tree",
    .planks = "acacia_wood",
    .leaves = "acacia_leaves",
    .leaves_description = "Acacia Tree Leaves",
    .has_simple_leaves = true,
    .sapling = {.name = "acacia_sapling",
                .description = "Acacia Tree Sapling",
                .outline = sapling_outline,
                .growth = {{-4, 1, -4}, {4, 7, 4}}},
};

constexpr TreeRow aspen_tree{
    .kind = "Aspen",
    .trunk = "aspen_tree",
    .planks = "aspen_wood",
    .leaves = "aspen_leaves",
    .leaves_description = "Aspen Tree Leaves",
    .soft = true,
    .sapling = {.name = "aspen_sapling",
                .description = "Aspen Tree Sapling",
                .outline = {.half_width = 3, .top = 8},
                .flammable = 3,
                .growth = {{-2, 1, -2}, {2, 12, 2}}},
};

void register_wood(Core& core, const TreeRow& tree) {
  // Used for both choppy and flammable. With the steel axe, rating 3 is listed at 1.00 second and
  // rating 2 at 1.40.
  const int softness = tree.soft ? 3 : 2;
  const std::string rings = texture_of(tree.trunk, "_top");
  // The row has no name because the tiles are given outright: rings above and below, bark for the
  // remaining faces. The string behind c_str() lives only until this statement ends, so block()
  // must be finished with the pointer when it returns.
  NodeDef trunk =
      block({.description = concat(tree.kind, " Tree").c_str(),
             .groups = {{"tree", 1}, {"choppy", softness}, {"oddly_breakable_by_hand", 1}, {"flammable", softness}},
             .make = Make::built,
             .sounds = node_sound_wood_defaults(),
             .tiles = {rings, rings, texture_of(tree.trunk)}});
  // Has to come before the registration, which moves the definition away.
  place_lengthwise(core, trunk);
  core.register_node(full_name(tree.trunk), std::move(trunk));

  // The wood group lets these planks serve wherever a recipe asks for group:wood, as the wooden
  // tools do. The description is again a temporary that lasts only for this call.
  register_block(
      core, {.name = tree.planks,
             .description = concat(tree.kind, " Wood Planks").c_str(),
             .groups = {{"choppy", softness}, {"oddly_breakable_by_hand", 2}, {"flammable", softness}, {"wood", 1}},
             .make = Make::brick,
             .sounds = node_sound_wood_defaults()});
}

void register_leaves(Core& core, Default& base, const TreeRow& tree) {
  constexpr int sapling_rarity = 20;
  // Names the sapling that the leaves may drop, which ties each kind of leaves to the sapling of
  // its own row.
  NodeDef def = leaves(base, tree.leaves, tree.leaves_description, tree.sapling.name, sapling_rarity);
  def.waving = 1;
  def.is_ground_content = false;
  // Adds to the groups that leaves() has already set.
  def.groups.edit().set("leafdecay", 3);
  // The engine draws special tiles in its simple leaves style. Pine and aspen leave them unset.
  if (tree.has_simple_leaves) def.special_tiles = Tiles{texture_of(tree.leaves, "_simple")};
  core.register_node(full_name(tree.leaves), std::move(def));
}

void register_tree(Core& core, Default& base, const TreeRow& tree) {
  register_wood(core, tree);
  register_leaves(core, base, tree);
  register_sapling(core, base, tree.sapling);
}

void register_apple(Core& core) {
  constexpr int nourishment = 2;
  NodeDef def = plant("apple", "Apple", {},
                      {{"fleshy", 3},
                       {"dig_immediate", 3},
                       {"flammable", 2},
                       {"leafdecay", 3},
                       {"leafdecay_drop", 1},
                       {"food_apple", 1}});
  // Returns the field to unset, whatever plant() put there.
  def.wield_image = Field<std::string>();
  def.is_ground_content = false;
  def.selection_box = fixed_box({-3.0 / 16, -7.0 / 16, -3.0 / 16, 3.0 / 16, 4.0 / 16, 3.0 / 16});
  def.on_use = item_eat(core, nourishment);
  // Sets the same node again just to store placed_by_player in param2. An apple that keeps param2
  // at 0 counts as grown, so that constant must never be 0.
  def.after_place_node = [&core](Vector pos) { core.map.set_node(pos, {.name = apple, .param2 = placed_by_player}); };
  // `picked` is the node as it was before digging; the position itself no longer holds the apple.
  // A placed apple stops here, so it cannot be used to start a new growing spot.
  def.after_dig_node = [&core](Vector pos, Node picked) {
    const bool grew_here = picked.param2 == 0;
    if (!grew_here) return;
    // The mark goes in before the timer starts, because on_timer belongs to the mark.
    core.map.set_node(pos, {apple_mark});
    start_growth_timer(core, pos);
  };
  core.register_node(apple, std::move(def));
}

void regrow_apple(Core& core, Vector pos) {
  // Searches the cube of 3 by 3 by 3 nodes around the mark, and only the apple tree's own leaves
  // count. Once they are gone, the mark is removed and no apple returns there.
  if (core.map.find_node_near(pos, 1, {"default:leaves"})) return ripen(core, pos, apple);
  core.map.remove_node(pos);
}

/// The invisible node that waits where an apple was picked.
void register_apple_mark(Core& core) {
  const char* image = "default_apple.png^default_invisible_overlay.png";
  // Players can neither point at the mark nor dig it, and they walk through it. Because it is
  // buildable_to, a node placed there simply replaces it, which also ends the regrowth. The image
  // is only for the item, as an airlike node draws nothing in the world.
  core.register_node(apple_mark, {.description = S("Apple Marker"),
                                  .drawtype = DrawType::airlike,
                                  .inventory_image = image,
                                  .wield_image = image,
                                  .paramtype = ParamType::light,
                                  .sunlight_propagates = true,
                                  .walkable = false,
                                  .pointable = false,
                                  .diggable = false,
                                  .buildable_to = true,
                                  .groups = {{"not_in_creative_inventory", 1}},
                                  .drop = "",
                                  .on_timer = [&core](Vector pos) { regrow_apple(core, pos); }});
}

}  // namespace

void register_tree_nodes(Core& core, Default& base) {
  register_tree(core, base, apple_tree);
  register_apple(core);
  register_apple_mark(core);
  register_tree(core, base, jungle_tree);
  register_sapling(core, base, emergent_jungle_sapling);
  register_tree(core, base, pine_tree);
  register_tree(core, base, acacia_tree);
  register_tree(core, base, aspen_tree);
}

}  // namespace keldra::default_
