#pragma once

#include "builtin/fstk/dialog.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// Tells how packages of that type are installed, and takes in those that have been.
Dialog& create_store_dlg(Menu& menu, PackageType type);

}  // namespace keldra
