#pragma once

#include "builtin/client/core.h"

namespace keldra {

/// The form that is shown at death, and asks for a respawn however it is left.
void register_death_screen(ClientCore& core);

}  // namespace keldra
