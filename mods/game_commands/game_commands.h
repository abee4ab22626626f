#pragma once

#include "builtin/game/core.h"

namespace keldra::game_commands {

/// Adds /killme.
void load(Core& core);

}  // namespace keldra::game_commands
