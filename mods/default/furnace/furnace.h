#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// The cold and the burning furnace, which swap into each other, and their recipe.
void register_furnace(Core& core);

}  // namespace keldra::default_
