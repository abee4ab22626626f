#pragma once

#include "engine/item_def.h"
#include "runtime/hook.h"

namespace keldra::default_ {

/// The functions of the mod that other mods may replace.
struct DefaultHooks {
  /// Hardens lava that has met water.
  Hook<void(Vector pos, Node node)> cool_lava;
  /// Each is given the foot of a column, and answers true when it has added a node on top.
  Hook<bool(Vector pos, Node node)> grow_cactus;
  Hook<bool(Vector pos, Node node)> grow_papyrus;
  /// The `after_place_node` of leaves: those that a player places never decay.
  Hook<bool(Vector pos, WorldObject placer, ItemStack& stack, const PointedThing& pointed)> after_place_leaves;
  /// The `on_timer` of saplings: grows the tree or bush, or starts the timer again.
  Hook<void(Vector pos)> grow_sapling;
};

}  // namespace keldra::default_
