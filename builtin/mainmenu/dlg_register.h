#pragma once

#include "builtin/fstk/dialog.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// Tells how to get an account on a server; `server` may be null.
Dialog& create_register_dialog(Menu& menu, std::string_view address, int port, const ServerSpec* server);

}  // namespace keldra
