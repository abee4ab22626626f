#pragma once

#include <string>

#include "builtin/game/core.h"

// Nodes that have an "owner" in their metadata, and the keys to them.
namespace keldra::default_ {

/// Whether `player` may open, change or dig the node: as its owner, when it has none, with the
/// privilege "protection_bypass", or with its key in hand.
bool can_interact_with_node(Core& core, WorldObject player, Vector pos);

/// Whether `key`, of the current or the older form, has the secret of the lock at `pos`. An empty
/// secret never fits.
bool key_fits(Core& core, const ItemStack& key, Vector pos);

}  // namespace keldra::default_
