#pragma once

#include "builtin/game/core.h"

// The trees of the map generator "v6", which are worked out node by node around a sapling at `pos`.
// They fill free space only. `bad` catches callers of an older signature: true fails.
namespace keldra::default_ {

void grow_tree(Core& core, Vector pos, bool is_apple_tree, bool bad = false);
void grow_jungle_tree(Core& core, Vector pos, bool bad = false);
void grow_pine_tree(Core& core, Vector pos, bool snow);

/// Whether this world's saplings grow into these trees.
bool has_computed_trees(const Core& core);

}  // namespace keldra::default_
