#pragma once

#include "builtin/game/core.h"

namespace keldra::butterflies {

/// Adds the butterflies that flutter over flowers by day.
void load(Core& core);

}  // namespace keldra::butterflies
