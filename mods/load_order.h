#pragma once

#include <span>

#include "runtime/name.h"

namespace keldra {

class BaseGame;

struct ModRow {
  Name name{};
  /// Earlier mods without which this one is left out, whether it uses them while loading or later.
  Names needs{};
  void (*load)(BaseGame& game) = nullptr;
};

/// Every mod of the base game. The order shows in tabs, decorations and stored rail ids.
std::span<const ModRow> load_order();

}  // namespace keldra
