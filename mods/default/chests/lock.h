#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Gives the definition of a chest an owner, who alone may open, empty and dig it, and may cut keys for it.
void add_lock(Core& core, NodeDef& chest);

}  // namespace keldra::default_
