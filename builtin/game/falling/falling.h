#pragma once

#include "engine/object.h"

// Which nodes fall, and which drop off.
namespace keldra {

class Core;

/// Turns whatever node is at `pos` into a falling one. Nobody for "air" and "ignore", or when the
/// entity cannot be added.
WorldObject spawn_falling_node(Core& core, Vector pos);

/// True when the node at `pos` has begun to fall, or has dropped for lack of support.
bool check_single_for_falling(Core& core, Vector pos);

/// Checks `pos` and its neighbours, and the neighbours of every node that changes.
void check_for_falling(Core& core, Vector pos);

void load_falling(Core& core);

}  // namespace keldra
