#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "builtin/game/core.h"
#include "headless/engine.h"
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

using MapUses = headless::WorldMap::Uses;

}  // namespace keldra

namespace keldra::headless {

inline void PrintTo(const WorldMap::Uses& uses, std::ostream* out) {
  *out << "{node_reads " << uses.node_reads << ", bulk_reads " << uses.bulk_reads << ", bulk_writes "
       << uses.bulk_writes << ", searches " << uses.searches << "}";
}

}  // namespace keldra::headless

namespace keldra {

/// What the map was asked while `action` ran.
template <class Action>
MapUses map_uses(Scenario& game, Action&& action) {
  const MapUses before = game.engine().map.uses();
  std::forward<Action>(action)();
  const MapUses& after = game.engine().map.uses();
  return {.node_reads = after.node_reads - before.node_reads,
          .bulk_reads = after.bulk_reads - before.bulk_reads,
          .bulk_writes = after.bulk_writes - before.bulk_writes,
          .searches = after.searches - before.searches};
}

}  // namespace keldra
