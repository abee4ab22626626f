#pragma once

#include "builtin/mainmenu/core.h"

/// A custom menu script is a shared library, named by the setting "main_menu_script", that defines
/// this function. It is called once, in place of the standard menu's start-up: it shows a first page
/// and sets `button_handler` and `event_handler` of `core`, which outlives them.
extern "C" void keldra_menu_script(keldra::MenuCore& core);

namespace keldra {

/// Runs the custom script; false when none is set or its file cannot be opened. Fails when the file
/// is no menu script.
bool load_custom_menu_script(MenuCore& core);

}  // namespace keldra
