#pragma once

#include <memory>

#include "builtin/fstk/tabview.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// The Start Game tab, which lists, starts, creates and deletes the worlds of the current game.
std::unique_ptr<Tab> make_local_tab(Menu& menu);

/// Makes `game` the current one: its caption, theme and worlds show, and the modes follow the remembered world.
void apply_game(Menu& menu, const GameSpec& game);

}  // namespace keldra
