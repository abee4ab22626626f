#pragma once

#include "builtin/fstk/dialog.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// Asks for a new name for a modpack's folder.
Dialog& create_rename_modpack_dlg(Menu& menu, const Package& modpack);

}  // namespace keldra
