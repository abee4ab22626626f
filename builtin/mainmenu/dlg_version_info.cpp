/*
 * Fetches the newest release in the background and opens a message over the main screen if a
 * version comes back.
 */
#include "builtin/mainmenu/dlg_version_info.h"

#include "builtin/fstk/dialog.h"

namespace keldra {

void check_new_version(UiElement& main_screen) {
  main_screen.ui.core.fetch_async(OnlineResource::newer_release, [&main_screen](const Value& release) {
    const std::string* version = release["version"].text();
    // The answer may come after the user has moved on from the main screen.
    if (!version || main_screen.hidden()) return;
    Ui& ui = main_screen.ui;
    messagebox(ui, "version_info", ui.core.fgettext("Version $1 is available.", *version)).open_from(main_screen);
    ui.update();
  });
}

}  // namespace keldra
