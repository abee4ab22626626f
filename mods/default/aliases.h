#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Keeps items of older worlds usable under their former names.
void register_aliases(Core& core);

}  // namespace keldra::default_
