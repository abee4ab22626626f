/*
 * Places nodes from a stack and offers the steps that other kinds of placing share.
 * `standard::item_place` first lets the pointed node answer the click, then passes node items on
 * to the `item_place_node` hook. The standard form of that hook chooses a target, checks
 * protection and attachment, settles param2, writes the node and runs the callbacks. Its early
 * exits return the stack without a position, so a position in the result means that the node was
 * added.
 */
#include "builtin/game/item/placing.h"

#include "builtin/game/core.h"
#include "builtin/game/falling/attached.h"
#include "builtin/game/item/player_log.h"
#include "builtin/game/item_s.h"
#include "builtin/game/protection.h"

namespace keldra {
namespace {

using At = PlayerLog::At;

bool is_buildable_to(const Core& core, Node node) {
  const NodeDef* def = core.registered_nodes[node.name];
  // An unregistered node is judged by the default definition instead of being refused outright.
  return (def ? *def : core.nodedef_default).buildable_to;
}

/// The pointed node if it gives way, else the position in front of it if that does.
std::optional<Vector> choose_target(const Core& core, const PointedThing& pointed, const PlayerLog& log) {
  const auto under = core.map.get_node_or_nil(pointed.under);
  const auto above = core.map.get_node_or_nil(pointed.above);
  // Both positions must be loaded, even where the pointed node alone would do as the target.
  if (!under || !above) {
    log(LogLevel::info, "{} tried to place node in unloaded position {}", log.name, At{pointed.above});
    return std::nullopt;
  }
  if (is_buildable_to(core, *under)) {
    log(LogLevel::info, "node under is buildable to");
    return pointed.under;
  }
  if (is_buildable_to(core, *above)) return pointed.above;
  log(LogLevel::info, "{} tried to place node in invalid position {}, replacing {}", log.name, At{pointed.above},
      above->name);
  return std::nullopt;
}

int direction_param2(const NodeDef& def, WorldObject placer, const PointedThing& pointed, const PlayerLog& log) {
  // The difference points from the free position into the supporting node: for the top face of a
  // node it is (0, -1, 0).
  if (is_wallmounted(def.paramtype2)) return dir_to_wallmounted(pointed.under - pointed.above);
  // Facing is taken from the placer's position towards the free position, so without a placer
  // param2 stays 0.
  if (!is_facedir(def.paramtype2) || !placer) return 0;
  const int facedir = dir_to_facedir(pointed.above - placer->get_pos());
  log(LogLevel::info, "facedir: {}", facedir);
  return facedir;
}

/// `param2` with its colour bits taken from the stack's palette index, if it has one.
int with_color_of(const ItemStack& stack, const NodeDef& def, int param2) {
  const auto divisor = color_divisor(def.paramtype2);
  if (!divisor || !stack.get_meta().contains("palette_index")) return param2;
  // Brings any stored number into 0 to 255; -1 becomes 255.
  const int palette_index = floored_mod(stack.get_meta().get_int("palette_index"), 256);
  // The integer division clears the low bits of the palette index, and param2 fills them. With a
  // divisor of 32, index 100 and param2 5 give 96 + 5 = 101.
  return palette_index / *divisor * *divisor + floored_mod(param2, *divisor);
}

}  // namespace

std::optional<Vector> get_pointed_thing_position(const PointedThing& pointed, bool above) {
  if (pointed.is_node()) return above ? pointed.above : pointed.under;
  if (pointed.type == PointedType::object && pointed.ref) return pointed.ref->get_pos();
  return std::nullopt;
}

const NodeDef* rightclick_receiver(const Core& core, WorldObject clicker, const PointedThing& pointed) {
  if (!pointed.is_node() || clicker->get_player_control().sneak) return nullptr;
  const NodeDef* def = core.registered_nodes[core.map.get_node(pointed.under).name];
  return def && def->on_rightclick ? def : nullptr;
}

std::optional<ItemStack> forward_rightclick(const Core& core, ItemStack& stack, WorldObject clicker,
                                            const PointedThing& pointed) {
  const NodeDef* def = rightclick_receiver(core, clicker, pointed);
  if (!def) return std::nullopt;
  // If the handler returns nothing, the fallback is `stack` as it stands after the call.
  return def->on_rightclick(pointed.under, core.map.get_node(pointed.under), clicker, stack, pointed).value_or(stack);
}

bool gives_way(const Core& core, Vector pos) {
  const Name name = core.map.get_node(pos).name;
  const NodeDef* def = core.registered_nodes[name];
  return def && def->buildable_to && name != CONTENT_IGNORE;
}

bool run_placenode_callbacks(const Core& core, Vector pos, Node newnode, WorldObject placer, Node oldnode,
                             ItemStack& stack, const PointedThing& pointed) {
  bool keep_item = false;
  for (const auto& callback : core.registered_on_placenodes) {
    // `|=` does not short-circuit, so a callback still runs after an earlier one has asked to keep
    // the item.
    keep_item |= callback(pos, newnode, placer, oldnode, stack, pointed);
  }
  return keep_item;
}

ItemStack item_place_object(Core& core, ItemStack& stack, WorldObject /*placer*/, const PointedThing& pointed) {
  // The item is taken only once there is a position, so pointing at nothing leaves the stack
  // whole.
  if (const auto pos = get_pointed_thing_position(pointed, true)) core.objects.add_item(*pos, stack.take_item());
  return stack;
}

Placement standard::item_place(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed,
                               std::optional<int> param2) {
  // Whether the pointed node may answer depends on the clicker's sneak key, so this step needs a
  // placer.
  if (auto kept = placer ? forward_rightclick(core, stack, placer, pointed) : std::nullopt) return {std::move(*kept)};
  if (core.get_definition(stack).type != ItemType::node) return {stack};
  // Goes through the hook, not straight to the standard function, so that a replacement takes
  // part.
  return core.item_place_node(stack, placer, pointed, {.param2 = param2});
}

Placement standard::item_place_node(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed,
                                    const PlaceOptions& options) {
  const NodeDef& def = core.get_definition(stack);
  if (def.type != ItemType::node || !pointed.is_node()) return {stack};

  const PlayerLog log(core.log, placer);
  const auto target = choose_target(core, pointed, log);
  if (!target) return {stack};
  const Vector pos = *target;
  if (core.is_protected(pos, log.name)) {
    log(LogLevel::action, "{} tried to place {} at protected position {}", log.name, *def.name, At{pos});
    record_protection_violation(core, pos, log.name);
    return {stack};
  }

  // Must be read before `add_node` overwrites it, as the placement callbacks are given the old
  // node.
  const Node oldnode = core.map.get_node(pos);
  Node newnode{.name = def.name, .param2 = def.place_param2};
  // A fixed `place_param2` beats both the caller's param2 and the stack's colour. Otherwise the
  // caller's value replaces the computed direction, and the colour is still mixed in.
  if (!def.place_param2.has_value()) {
    const int direction = options.param2 ? *options.param2 : direction_param2(def, placer, pointed, log);
    newnode.param2 = with_color_of(stack, def, direction);
  }
  // Tested with the final param2, and before the map is changed, so a refusal leaves nothing to
  // undo.
  if (is_attached_node(def) && !check_attached_node(core, pos, newnode)) {
    log(LogLevel::action, "attached node {} can not be placed at {}", *def.name, At{pos});
    return {stack};
  }

  log(LogLevel::action, "{} places node {} at {}", log.name, *def.name, At{pos});
  // Beyond the world's edge lies "ignore", which gives way but takes no node.
  if (!core.map.add_node(pos, newnode)) return {stack};
  if (!log.name.empty() && def.sounds->place.has_value()) {
    core.effects.sound_play(def.sounds->place, {.pos = pos, .exclude_player = log.name});
  }

  // The definition's own callback comes before the registered ones, and both see the node already
  // in the map. One true result from either is enough to keep the item in the stack.
  bool keep_item =
      def.after_place_node && !options.prevent_after_place && def.after_place_node(pos, placer, stack, pointed);
  keep_item |= run_placenode_callbacks(core, pos, newnode, placer, oldnode, stack, pointed);
  if (!keep_item) stack.take_item();
  return {stack, pos};
}

}  // namespace keldra
