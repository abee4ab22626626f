#pragma once

#include "builtin/fstk/dialog.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// Asks whether a package's folder is to be deleted. Fails for a package without a name.
Dialog& create_delete_content_dlg(Menu& menu, const Package& content);

}  // namespace keldra
