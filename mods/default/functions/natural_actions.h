#pragma once

#include "builtin/game/core.h"
#include "mods/default/hooks.h"

namespace keldra::default_ {

/// Makes the world change by itself: lava cools, cacti and papyrus grow, grass spreads and dies, and
/// moss covers cobble. Sets the first three of the `hooks`.
void register_natural_actions(Core& core, DefaultHooks& hooks);

}  // namespace keldra::default_
