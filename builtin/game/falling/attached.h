#pragma once

#include "engine/item_def.h"

// Nodes that hang on a neighbour.
namespace keldra {

class Core;

bool is_attached_node(const NodeDef& def);

/// Whether `node` would have support at `pos`: in its wall direction, or else below.
bool check_attached_node(const Core& core, Vector pos, Node node);

/// Turns the node into its drops, with no digger and no dig callbacks.
void drop_attached_node(Core& core, Vector pos);

}  // namespace keldra
