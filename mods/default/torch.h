#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// One item that places a torch on a floor, on a wall or under a ceiling.
void register_torches(Core& core);

}  // namespace keldra::default_
