#pragma once

#include "engine/crafting.h"
#include "headless/players/players.h"

namespace keldra::headless {

/// Crafting in a player's own grid.
class CraftGrid : Pinned {
 public:
  CraftGrid(const Crafting& recipes, const Players& players, const GameLink& game)
      : recipes_(recipes), players_(players), game_(game) {}

  /// Crafts once into the main list, if the result has room there. Replacements that have none are dropped.
  void craft(Player& player);
  /// Shows what the grid would make, if it has changed.
  void update_preview(Player& player);

 private:
  CraftResult result_of(const ItemList& grid) const;

  const Crafting& recipes_;
  const Players& players_;
  const GameLink& game_;
};

}  // namespace keldra::headless
