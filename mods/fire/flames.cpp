/*
 * Builds two flame nodes from one shared definition, and the two periodic actions by which fire
 * spreads. A basic flame runs a timer that removes it when no flammable node is within one node; a
 * permanent flame has no such timer. One action sets basic flames in the air beside fuel and the
 * other uses that fuel up, which in the end lets the timers put the flames out.
 */
#include "mods/fire/flames.h"

#include "builtin/game/falling/falling.h"

namespace keldra::fire {
namespace {

const Names flammable = {"group:flammable"};

// The hiss is left out when the liquid is itself an igniter, such as one that burns. The result is
// the same in both cases.
bool flood_flame(Core& core, Vector pos, Node liquid) {
  if (core.get_item_group(liquid.name, "igniter") == 0) {
    core.effects.sound_play("fire_extinguish_flame", {.pos = pos, .gain = 0.15, .max_hear_distance = 16});
  }
  return false;
}

NodeDef flame(Core& core, std::string_view description) {
  return {
      .description = S(description),
      .drawtype = DrawType::firelike,
      .tiles = {TileDef{.name = "fire_basic_flame_animated.png", .animation = TileAnimation{.length = 1}}},
      .inventory_image = "fire_basic_flame.png",
      .paramtype = ParamType::light,
      .light_source = 13,
      .sunlight_propagates = true,
      .walkable = false,
      .buildable_to = true,
      .floodable = true,
      .damage_per_second = 4,
      .groups = {{"igniter", 2}, {"dig_immediate", 3}, {"fire", 1}},
      .drop = "",
      .on_flood = [&core](Vector pos, Node, Node liquid) { return flood_flame(core, pos, liquid); },
  };
}

void ignite_beside(Core& core, Vector pos) {
  // The search is centred on the fuel and not on the igniter, so a flame can appear on the far
  // side of the fuel. Fuel without air around it does not light.
  if (const auto air = core.map.find_node_near(pos, 1, {CONTENT_AIR})) core.map.set_node(*air, {basic_flame});
}

void consume_beside(Core& core, Vector pos) {
  const auto fuel = core.map.find_node_near(pos, 1, flammable);
  if (!fuel) return;
  const NodeDef* def = core.registered_nodes[core.map.get_node(*fuel).name];
  // A node's own `on_burn` takes the place of both the removal and the falling check.
  if (def && def->on_burn) return def->on_burn(*fuel);
  core.map.remove_node(*fuel);
  // Comes after the removal, so that the fuel's cell is already empty when the check runs.
  check_for_falling(core, *fuel);
}

}  // namespace

void register_flames(Core& core) {
  NodeDef basic = flame(core, "Fire");
  basic.groups.edit().set("not_in_creative_inventory", 1);
  basic.on_construct = [&core](Vector pos) { core.map.get_node_timer(pos).start(core.random.next(30, 60)); };
  basic.on_timer = [&core](Vector pos) {
    const bool has_fuel = core.map.find_node_near(pos, 1, flammable).has_value();
    if (!has_fuel) core.map.remove_node(pos);
    return has_fuel;
  };
  core.register_node(basic_flame, std::move(basic));
  core.register_node(permanent_flame, flame(core, "Permanent Fire"));
}

void register_spreading(Core& core) {
  // Runs at the fuel. At one chance in 12 every 7 seconds, fuel beside an igniter is tried about
  // once in 84 seconds.
  core.register_abm({
      .label = "Ignite flame",
      .nodenames = flammable,
      .neighbors = {"group:igniter"},
      .interval = 7,
      .chance = 12,
      .catch_up = false,
      .action = [&core](Vector pos) { ignite_beside(core, pos); },
  });
  // Runs at the flame, and for basic flames only: a permanent flame can light its neighbours but
  // does not consume them.
  core.register_abm({
      .label = "Remove flammable nodes",
      .nodenames = {basic_flame},
      .neighbors = flammable,
      .interval = 5,
      .chance = 18,
      .catch_up = false,
      .action = [&core](Vector pos) { consume_beside(core, pos); },
  });
}

}  // namespace keldra::fire
