#pragma once

#include "builtin/fstk/dialog.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// Asks for a name and a mode, and creates a world of the current game.
Dialog& create_create_world_dlg(Menu& menu);

}  // namespace keldra
