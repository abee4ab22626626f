#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// What the hand can dig, and pickaxes, shovels, axes and swords of six materials with their recipes.
void register_tools(Core& core);

}  // namespace keldra::default_
