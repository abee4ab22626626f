#pragma once

#include <string>

#include "builtin/game/core.h"

// What the forms of the base game share.
namespace keldra::default_ {

/// The backgrounds of the eight hotbar slots, for a row of the player's inventory that begins at x, y.
std::string get_hotbar_bg(double x, double y);

/// The inventory with its crafting grid.
std::string gui_survival_form();

/// Gives each joining player the base game's form colours and hotbar.
void style_joining_players(Core& core);

}  // namespace keldra::default_
