#pragma once

#include "builtin/fstk/dialog.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// `index_to_del` is a raw index into the world list. Fails for an empty name.
Dialog& create_delete_world_dlg(Menu& menu, const std::string& name_to_del, int index_to_del);

}  // namespace keldra
