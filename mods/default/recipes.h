#pragma once

#include <initializer_list>
#include <vector>

#include "engine/crafting.h"

// Recipes as tables, and the patterns that many of them share.
namespace keldra::default_ {

using Pattern = std::vector<Names>;

/// `side` by `side` cells of one ingredient.
inline Pattern square(std::size_t side, Name ingredient) { return Pattern(side, Names(side, ingredient)); }

/// Eight of one ingredient around another, or around an empty cell.
inline Pattern ring(Name ingredient, Name centre = {}) {
  Pattern pattern = square(3, ingredient);
  pattern[1][1] = centre;
  return pattern;
}

template <class Kind>
void register_crafts(Crafting& crafting, std::initializer_list<Kind> recipes) {
  for (const Kind& recipe : recipes) crafting.register_craft(recipe);
}

}  // namespace keldra::default_
