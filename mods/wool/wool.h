#pragma once

#include "builtin/game/core.h"

namespace keldra::wool {

/// A block of wool in the colour of each dye.
void load(Core& core);

}  // namespace keldra::wool
