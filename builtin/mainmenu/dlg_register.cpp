/*
 * Opens a message that sends the user to the server's operator, naming the server by its listed
 * name or else as "address:port".
 */
#include "builtin/mainmenu/dlg_register.h"

namespace keldra {

Dialog& create_register_dialog(Menu& menu, std::string_view address, int port, const ServerSpec* server) {
  const std::string title = server && server->name ? *server->name : concat(address, ":", port);
  return messagebox(menu.ui, "dlg_register",
                    menu.core.fgettext("This menu cannot register an account. Ask the operator of $1 for one.", title));
}

}  // namespace keldra
