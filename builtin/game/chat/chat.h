#pragma once

namespace keldra {

class Core;

/// Sets up the chat format, the dispatcher of commands, and the built-in commands with their help.
void load_chat(Core& core);

}  // namespace keldra
