/*
 * Registers the flame nodes, a tool that lights things and a lightable coal block, then adds sound
 * and spreading as the settings allow. A strike passes a protection test before it changes the
 * map, and then either puts a basic flame on the pointed node or leaves the outcome to that node's
 * own `on_ignite`. With spreading off, the flames and the tool still exist; just the periodic
 * actions are left out.
 */
#include "mods/fire/fire.h"

#include "builtin/game/item/using.h"
#include "mods/fire/flames.h"

namespace keldra::fire {
namespace {

constexpr int flint_and_steel_uses = 66;

// "enable_fire" wins whenever it is set, so "disable_fire" counts only without it. With neither
// set, fire spreads in single player and not on a server.
bool is_fire_enabled(const Core& core) {
  if (const auto enabled = core.settings.get_bool("enable_fire")) return *enabled;
  if (const auto disabled = core.settings.get_bool("disable_fire")) return !*disabled;
  return core.server.is_singleplayer();
}

/// False when the attempt is refused; finding nothing to light is no refusal.
bool try_to_light(Core& core, WorldObject user, const PointedThing& pointed) {
  const NodeDef* def = core.registered_nodes[core.map.get_node(pointed.under).name];
  if (!def) return false;
  // Worked out before the protection test, because it decides whether the cell above must be
  // tested too. A node with its own `on_ignite` gets no flame from here.
  const bool sets_flame =
      !def->on_ignite && def->group("flammable") >= 1 && core.map.get_node(pointed.above).name == CONTENT_AIR;

  const std::string& name = user->get_player_name();
  // The flame's own cell is asked too, so a strike at one's own wood never lights a protected neighbour's cell.
  if (core.is_protected(pointed.under, name) || (sets_flame && core.is_protected(pointed.above, name))) {
    core.server.chat_send_player(name, "This area is protected");
    return false;
  }
  if (sets_flame) core.map.set_node(pointed.above, {basic_flame});
  if (def->on_ignite) def->on_ignite(pointed.under, user);
  return true;
}

StackResult strike(Core& core, ItemStack& stack, WorldObject user, const PointedThing& pointed) {
  const Vector sound_pos = pointed.is_node() ? pointed.above : user->get_pos();
  core.effects.sound_play("fire_flint_and_steel", {.pos = sound_pos, .gain = 0.2, .max_hear_distance = 8});
  // A refused strike ends before the wear. A strike at the air, or at a known node that cannot
  // burn, still wears the tool.
  if (pointed.is_node() && !try_to_light(core, user, pointed)) return std::nullopt;
  if (core.is_creative_enabled(user->get_player_name())) return std::nullopt;

  // Looked up before the wear is added, since the last use empties the stack and the break sound
  // still needs the definition.
  const ItemDef& tool = core.get_definition(stack);
  stack.add_wear_by_uses(flint_and_steel_uses);
  if (stack.is_empty()) play_break_sound(core, tool, sound_pos);
  return stack;
}

void register_flint_and_steel(Core& core) {
  core.register_tool("fire:flint_and_steel", {
                                                 .description = S("Flint and Steel"),
                                                 .inventory_image = "fire_flint_steel.png",
                                                 .sound = ItemSounds{.breaks = "default_tool_breaks"},
                                                 .on_use = std::bind_front(strike, std::ref(core)),
                                             });
  core.crafting.register_craft(
      ShapedRecipe{.output = "fire:flint_and_steel", .recipe = {{"default:flint", "default:steel_ingot"}}});
}

/// A coal block carries a permanent flame once it is lit.
void make_coal_ignitable(Core& core) {
  // Swaps the node above only if it is exactly `from`. So lighting coal fills nothing but air, and
  // destroying it clears nothing but a permanent flame.
  const auto replace_above = [&core](Name from, Name to) {
    return [&core, from, to](Vector pos) {
      if (core.map.get_node(pos.above()).name == from) core.map.set_node(pos.above(), {to});
    };
  };
  core.override_item("default:coalblock", {.after_destruct = replace_above(permanent_flame, CONTENT_AIR),
                                           .on_ignite = replace_above(CONTENT_AIR, permanent_flame)});
}

}  // namespace

Fire::Fire(Core& core) {
  register_flames(core);
  register_flint_and_steel(core);
  make_coal_ignitable(core);
  if (core.settings.get_bool("flame_sound", true)) sound.emplace(core);
  if (is_fire_enabled(core)) register_spreading(core);
}

}  // namespace keldra::fire
