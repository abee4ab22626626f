#pragma once

namespace keldra {

class Core;

/// Registers "unknown", "air", "ignore" and the hand.
void register_builtin_items(Core& core);

}  // namespace keldra
