#pragma once

#include "builtin/game/core.h"

namespace keldra::env_sounds {

/// Lets each player hear the moving water and the lava nearby.
void load(Core& core);

}  // namespace keldra::env_sounds
