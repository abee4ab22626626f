#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Replaces the framework's dropped item by one that burns in lava and fire, if it is flammable.
void register_burning_items(Core& core);

}  // namespace keldra::default_
