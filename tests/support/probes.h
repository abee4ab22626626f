#pragma once

#include <string>
#include <string_view>

#include "builtin/game/core.h"
#include "tests/support/scenario.h"

// Short answers about a running game, for tables of cases.
namespace keldra {

/// The name and the `param2` of a node, such as "stairs:slab_wood 20".
inline std::string node_at(Scenario& game, std::string_view pos) {
  return concat(game.ask(concat("node ", pos, " name")), " ", game.ask(concat("node ", pos, " param2")));
}

/// The item string that a grid, `width` cells wide, is crafted into.
inline std::string crafted(Scenario& game, int width, const ItemList& grid) {
  return game.core().crafting.get_craft_result(CraftMethod::normal, width, grid).item.to_string();
}

inline std::string cooked(Scenario& game, const ItemStack& item) {
  return game.core().crafting.get_craft_result(CraftMethod::cooking, 1, {item}).item.to_string();
}

inline double burn_time(Scenario& game, const ItemStack& item) {
  return game.core().crafting.get_craft_result(CraftMethod::fuel, 1, {item}).time;
}

/// A mod that has an API.
template <class Mod>
Mod& mod_of(Core& core, std::string_view name) {
  Mod* mod = core.globals.find<Mod>(name);
  if (!mod) fail("The mod {} is not loaded", name);
  return *mod;
}

}  // namespace keldra
