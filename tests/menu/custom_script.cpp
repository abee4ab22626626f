#include "builtin/mainmenu/custom_script.h"

// A custom menu script for the tests: its page shows the last event.
void keldra_menu_script(keldra::MenuCore& core) {
  core.screen.update_formspec("label[0,0;custom]");
  core.event_handler.set([&core](std::string_view event) { core.screen.update_formspec(core.fgettext("$1", event)); });
}
