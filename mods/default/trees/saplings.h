#pragma once

#include "mods/default/default.h"

// Planting saplings, and growing them.
namespace keldra::default_ {

/// Where a grown plant may reach, seen from its sapling.
struct GrowthBox {
  Vector minp_relative{};
  Vector maxp_relative{};
  /// The spacing of the points at which the box is tested for protection.
  double interval = 4;
};

/// Whether a sapling at `pos` has soil below it, and light enough.
bool can_grow(const Core& core, Vector pos);

/// The `on_place` of a sapling, which is refused where it would grow into a protected area. Returns
/// the stack to keep.
ItemStack sapling_on_place(Core& core, const ActionLog& log, ItemStack& stack, WorldObject placer,
                           const PointedThing& pointed, Name sapling_name, const GrowthBox& box);

/// Sets the hook `grow_sapling`, and gives timers to the saplings of older worlds.
void load_trees(Core& core, DefaultHooks& hooks);

}  // namespace keldra::default_
