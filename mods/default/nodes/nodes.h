#pragma once

#include "mods/default/default.h"

// The catalogue of nodes, a family to a file.
namespace keldra::default_ {

/// Every family below, in that order, and then the decay of their leaves.
void register_nodes(Core& core, Default& base);

void register_stones(Core& core);
void register_soft_nodes(Core& core);
void register_tree_nodes(Core& core, Default& base);
void register_ore_nodes(Core& core);
void register_plants(Core& core, Default& base);
void register_grasses(Core& core);
void register_bushes(Core& core, Default& base);
void register_sea_life(Core& core, const ActionLog& log);
void register_liquids(Core& core);
void register_bookshelf(Core& core, const ActionLog& log);
void register_signs(Core& core, const ActionLog& log);
void register_crafted_nodes(Core& core);

}  // namespace keldra::default_
