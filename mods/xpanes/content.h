#pragma once

#include "mods/xpanes/xpanes.h"

namespace keldra::xpanes {

/// Glass, obsidian glass and steel bars.
void register_panes(Xpanes& xpanes);

/// A locked door and a locked trapdoor.
void register_bar_doors(Core& core, doors::Doors& doors);

}  // namespace keldra::xpanes
