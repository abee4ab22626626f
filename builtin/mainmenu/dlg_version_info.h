#pragma once

#include "builtin/fstk/ui.h"

namespace keldra {

/// Asks in the background for a newer release, and tells of one if `main_screen` is still showing then.
void check_new_version(UiElement& main_screen);

}  // namespace keldra
