#pragma once

#include "builtin/game/core.h"
#include "mods/default/furnace/display.h"

namespace keldra::default_ {

bool is_fuel(const Core& core, const ItemStack& stack);

/// Burns and cooks for `elapsed` seconds in the furnace at `pos`, and stores how far that got. The
/// cost grows with the items cooked and burnt, not with the time.
FurnaceStatus smelt(Core& core, Vector pos, double elapsed);

}  // namespace keldra::default_
