#pragma once

#include "builtin/game/core.h"

namespace keldra::fireflies {

/// Adds the fireflies that glow in the dark, the bug net, and the bottle that makes a lamp of one.
void load(Core& core);

}  // namespace keldra::fireflies
