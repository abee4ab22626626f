#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// The recipes that make and smelt the nodes of the catalogue, their burn times, and tool repair.
void register_crafting(Core& core);

}  // namespace keldra::default_
