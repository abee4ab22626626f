/*
 * Registers the stems, leaves and saplings of four bushes from constant rows. Three take the
 * common path through register_bush. The blueberry bush has no stem and two kinds of leaves that
 * turn into each other: digging the ripe ones leaves bare ones with a running timer, and the timer
 * makes them ripe again.
 */
#include "mods/default/functions/growth.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

const Name bare_blueberry_leaves = "default:blueberry_bush_leaves";
const Name ripe_blueberry_leaves = "default:blueberry_bush_leaves_with_berries";

constexpr int sapling_rarity = 5;

/// `name` and `description` begin those of the stem and the sapling.
struct BushRow {
  // Becomes part of node names, as "bush" gives "bush_stem" and "bush_sapling".
  const char* name = "";
  const char* description = "";
  // Written out in full and not built from the name, because the pine bush has needles.
  const char* leaves = "";
  const char* leaves_description = "";
  const char* leaves_texture = "";
  int sapling_half_width = 4;
};

constexpr BushRow common_bush{.name = "bush",
                              .description = "Bush",
                              .leaves = "bush_leaves",
                              .leaves_description = "Bush Leaves",
                              .leaves_texture = "default_leaves_simple.png"};

constexpr BushRow blueberry_bush{.name = "blueberry_bush",
                                 .description = "Blueberry Bush",
                                 .leaves = "blueberry_bush_leaves",
                                 .leaves_description = "Blueberry Bush Leaves",
                                 .leaves_texture = "default_blueberry_bush_leaves.png"};

constexpr BushRow acacia_bush{.name = "acacia_bush",
                              .description = "Acacia Bush",
                              .leaves = "acacia_bush_leaves",
                              .leaves_description = "Acacia Bush Leaves",
                              .leaves_texture = "default_acacia_leaves_simple.png",
                              .sapling_half_width = 3};

constexpr BushRow pine_bush{.name = "pine_bush",
                            .description = "Pine Bush",
                            .leaves = "pine_bush_needles",
                            .leaves_description = "Pine Bush Needles",
                            .leaves_texture = "default_pine_needles.png"};

void register_stem(Core& core, const BushRow& bush) {
  const std::string name = concat(bush.name, "_stem");
  NodeDef def = plant(name, concat(bush.description, " Stem"), {.half_width = 7},
                      {{"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}});
  def.visual_scale = 1.41;
  // Set after plant() has made the definition, so that the stem blocks the way whatever plant()
  // chose.
  def.walkable = true;
  def.sounds = node_sound_wood_defaults();
  core.register_node(full_name(name), std::move(def));
}

NodeDef bush_leaves(Default& base, const BushRow& bush) {
  // The sapling's name is built here just as in register_bush_sapling; the two must stay alike, or
  // the leaves refer to a node that does not exist.
  NodeDef def = leaves(base, bush.leaves, bush.leaves_description, concat(bush.name, "_sapling"), sapling_rarity);
  def.tiles = Tiles{bush.leaves_texture};
  return def;
}

void register_bush_sapling(Core& core, Default& base, const BushRow& bush) {
  // The strings made by concat last until the call returns, so their pointers hold only that long.
  // The room for growth runs from -1 to 1 across and from 0 to 1 in height, 3 * 2 * 3 = 18 nodes.
  register_sapling(core, base,
                   {.name = concat(bush.name, "_sapling").c_str(),
                    .description = concat(bush.description, " Sapling").c_str(),
                    .outline = {.half_width = bush.sapling_half_width, .top = 2},
                    .growth = {.minp_relative = {-1, 0, -1}, .maxp_relative = {1, 1, 1}, .interval = 2}});
}

void register_bush(Core& core, Default& base, const BushRow& bush) {
  register_stem(core, bush);
  core.register_node(full_name(bush.leaves), bush_leaves(base, bush));
  register_bush_sapling(core, base, bush);
}

/// It has no stem, and its berries grow back once they have been picked.
void register_blueberry_bush(Core& core, Default& base) {
  NodeDef ripe = foliage("Blueberry Bush Leaves with Berries",
                         concat(blueberry_bush.leaves_texture, "^default_blueberry_overlay.png"));
  // Lets the client show bare leaves at once when the bush is dug, instead of a gap until the
  // server answers.
  ripe.node_dig_prediction = bare_blueberry_leaves.str();
  ripe.groups.edit().set("dig_immediate", 3);
  ripe.drop = "default:blueberries";
  // Runs when the ripe node is already gone. The timer starts after set_node, since setting a node
  // discards the timer at its place.
  ripe.after_dig_node = [&core](Vector pos) {
    core.map.set_node(pos, {bare_blueberry_leaves});
    start_growth_timer(core, pos);
  };
  core.register_node(ripe_blueberry_leaves, std::move(ripe));

  // Uses the same leaves as the other bushes, and adds only the timer that ends the cycle.
  NodeDef bare = bush_leaves(base, blueberry_bush);
  bare.on_timer = [&core](Vector pos) { ripen(core, pos, ripe_blueberry_leaves); };
  core.register_node(bare_blueberry_leaves, std::move(bare));

  register_bush_sapling(core, base, blueberry_bush);
}

}  // namespace

// Each bush needs its call here, as a row alone registers nothing.
void register_bushes(Core& core, Default& base) {
  register_bush(core, base, common_bush);
  register_blueberry_bush(core, base);
  register_bush(core, base, acacia_bush);
  register_bush(core, base, pine_bush);
}

}  // namespace keldra::default_
