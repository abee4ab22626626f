#pragma once

#include <initializer_list>
#include <string_view>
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

/// Rows from the top, with "#" for the ingredient and "." for an empty cell.
using GridDrawing = std::initializer_list<std::string_view>;

inline Pattern grid_of(Name ingredient, GridDrawing drawing) {
  Pattern pattern;
  for (const std::string_view line : drawing) {
    Names& row = pattern.emplace_back();
    for (const char cell : line) row.push_back(cell == '#' ? ingredient : Name());
  }
  return pattern;
}

template <class Kind>
void register_crafts(Crafting& crafting, std::initializer_list<Kind> recipes) {
  for (const Kind& recipe : recipes) crafting.register_craft(recipe);
}

}  // namespace keldra::default_
