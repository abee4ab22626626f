#pragma once

#include "builtin/client/core.h"

namespace keldra {

/// The handler of lines that begin with ".", and the built-in commands.
void register_client_commands(ClientCore& core);

}  // namespace keldra
