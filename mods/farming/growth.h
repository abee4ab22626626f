#pragma once

#include "mods/default/functions/action_log.h"

namespace keldra::farming {

/// What `place_seed` does until it is replaced.
StackResult sow(Core& core, const default_::ActionLog& log, ItemStack& stack, WorldObject placer,
                const PointedThing& pointed, Name plantname);

/// What `grow_plant` does until it is replaced.
void grow(Core& core, Vector pos);

/// Starts the short wait of a plant that could not grow.
void tick_again(Core& core, Vector pos);

}  // namespace keldra::farming
