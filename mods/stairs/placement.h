#pragma once

#include "builtin/game/core.h"

namespace keldra::stairs {

/// The facedir that hangs an upright `facing` from the ceiling, its tall back on the same side.
int upside_down(int facing);

/// Turns the tall back away from the placer, and the node upside down when the upper half of a
/// face, or an underside, is pointed at.
ItemStack place_stair(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed);

/// Lines up with a slab that is pointed at; else as `place_stair`.
ItemStack place_slab(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed);

}  // namespace keldra::stairs
