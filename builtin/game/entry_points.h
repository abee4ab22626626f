#pragma once

#include <memory>

#include "engine/game.h"

namespace keldra {

class Core;

/// The engine's way into `core`: which list each event runs, and in which mode.
std::unique_ptr<GameEntryPoints> make_entry_points(Core& core);

}  // namespace keldra
