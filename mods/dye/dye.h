#pragma once

#include <string_view>

#include "builtin/game/core.h"

namespace keldra::dye {

struct Colour {
  std::string_view name{};
  /// In English; it is translated as part of a whole text, such as "White Dye".
  std::string_view description{};
};

/// The game's colours, in the order in which their items are registered.
inline constexpr Colour dyes[] = {
    {"white", "White"},   {"grey", "Grey"},       {"dark_grey", "Dark Grey"}, {"black", "Black"},
    {"violet", "Violet"}, {"blue", "Blue"},       {"cyan", "Cyan"},           {"dark_green", "Dark Green"},
    {"green", "Green"},   {"yellow", "Yellow"},   {"brown", "Brown"},         {"orange", "Orange"},
    {"red", "Red"},       {"magenta", "Magenta"}, {"pink", "Pink"},
};

/// A dye of each colour, made from flowers or mixed from others.
void load(Core& core);

}  // namespace keldra::dye
