/*
 * Runs the registration of every node family in a fixed order and then sets up the decay of leaves
 * around their trunks. The decay step refers to nodes by name alone, so it comes after the
 * families that supply trees and bushes.
 */
#include "mods/default/nodes/nodes.h"

#include "mods/default/functions/leafdecay.h"
#include "mods/default/trees/computed.h"

namespace keldra::default_ {
namespace {

void register_decay_of_leaves(Core& core) {
  // Changes two radii, in opposite directions: with computed trees the plain tree goes from 3 down
  // to 2, and the jungle tree from 2 up to 3. The other rows are the same either way.
  const bool computed = has_computed_trees(core);
  const LeafDecayDef trees[] = {
      {.trunks = {"default:tree"}, .leaves = {"default:apple", "default:leaves"}, .radius = computed ? 2 : 3},
      {.trunks = {"default:jungletree"}, .leaves = {"default:jungleleaves"}, .radius = computed ? 3 : 2},
      {.trunks = {"default:pine_tree"}, .leaves = {"default:pine_needles"}, .radius = 3},
      {.trunks = {"default:acacia_tree"}, .leaves = {"default:acacia_leaves"}, .radius = 2},
      {.trunks = {"default:aspen_tree"}, .leaves = {"default:aspen_leaves"}, .radius = 3},
      {.trunks = {"default:bush_stem"}, .leaves = {"default:bush_leaves"}, .radius = 1},
      {.trunks = {"default:acacia_bush_stem"}, .leaves = {"default:acacia_bush_leaves"}, .radius = 1},
      {.trunks = {"default:pine_bush_stem"}, .leaves = {"default:pine_bush_needles"}, .radius = 1},
  };
  for (const LeafDecayDef& tree : trees) register_leafdecay(core, tree);
}

}  // namespace

// `base` is also handed to families that ask for just an `ActionLog`, which keeps them from
// depending on the rest of it.
void register_nodes(Core& core, Default& base) {
  register_stones(core);
  register_soft_nodes(core);
  register_tree_nodes(core, base);
  register_ore_nodes(core);
  register_plants(core, base);
  register_grasses(core);
  register_bushes(core, base);
  register_sea_life(core, base);
  register_liquids(core);
  register_bookshelf(core, base);
  register_signs(core, base);
  register_crafted_nodes(core);
  register_decay_of_leaves(core);
}

}  // namespace keldra::default_
