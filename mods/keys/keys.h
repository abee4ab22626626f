#pragma once

#include "builtin/game/core.h"

namespace keldra::keys {

/// The skeleton key, and the keys that are cut from it. They serve any node that has
/// `on_skeleton_key_use` and `on_key_use`.
void load(Core& core);

}  // namespace keldra::keys
