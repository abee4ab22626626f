#pragma once

#include "builtin/game/core.h"

// Leaves vanish some seconds after the last trunk near them. Nothing runs while a tree stands.
namespace keldra::default_ {

/// The `param2` of leaves and fruit that a player has placed, and that never decay.
inline constexpr int placed_by_player = 1;

/// Every field must be given.
struct LeafDecayDef {
  Field<Names> trunks{};
  Field<Names> leaves{};
  /// A leaf stays while one of the trunks is this near on every axis.
  Field<int> radius{};
};

/// Replaces the `after_destruct` of the trunks and the `on_timer` of the leaves.
void register_leafdecay(Core& core, const LeafDecayDef& def);

/// What `after_place_leaves` does until it is replaced.
void mark_placed_leaves(Core& core, Vector pos, WorldObject placer);

}  // namespace keldra::default_
