#pragma once

#include "mods/farming/farming.h"

namespace keldra::farming {

/// What `hoe_on_use` does until it is replaced.
StackResult till(Core& core, ItemStack& stack, WorldObject user, const PointedThing& pointed, int uses);

void register_hoes(Core& core, Farming& farming);

}  // namespace keldra::farming
