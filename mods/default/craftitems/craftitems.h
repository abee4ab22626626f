#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Lumps, ingots, crystals, paper, sticks and berries, and the recipes of all craft items.
void register_craftitems(Core& core);

}  // namespace keldra::default_
