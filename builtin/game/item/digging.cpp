/*
 * Carries out a dig, from the permission checks to the callbacks that follow it.
 * standard::node_dig works out the drops, wears the tool, hands the drops over and only then
 * removes the node. Its last step depends on `core.held_dig_callbacks`: when dig_holding_callbacks
 * has set a list there, the finished dig is added to it, and the caller has to pass the entries to
 * run_dig_callbacks later.
 */
#include "builtin/game/item/digging.h"

#include "builtin/game/core.h"
#include "builtin/game/item/drops.h"
#include "builtin/game/item/player_log.h"
#include "builtin/game/item/using.h"
#include "builtin/game/protection.h"
#include "runtime/scope_exit.h"

namespace keldra {
namespace {

using At = PlayerLog::At;

bool may_dig(Core& core, Vector pos, Node node, const NodeDef& def, WorldObject digger, const PlayerLog& log) {
  if (!def.diggable || (def.can_dig && !def.can_dig(pos, digger))) {
    log(LogLevel::info, "{} tried to dig {} which is not diggable {}", log.name, node.name, At{pos});
    return false;
  }
  // Protection is asked last, so a violation is recorded only for a node that could otherwise be
  // dug.
  if (core.is_protected(pos, log.name)) {
    log(LogLevel::action, "{} tried to dig {} at protected position {}", log.name, node.name, At{pos});
    record_protection_violation(core, pos, log.name);
    return false;
  }
  return true;
}

void wear_tool(Core& core, ItemStack wielded, Vector pos, Node node, const NodeDef& def, WorldObject digger) {
  const ItemDef& tool = core.get_definition(wielded);
  const DigParams params = get_dig_params(def.groups, core.get_tool_capabilities(wielded), wielded.get_wear());
  // A tool's own `after_use` replaces the usual wear altogether, creative mode included; when it
  // answers nothing, the stack stays as `after_use` left it.
  if (tool.after_use) {
    if (auto result = tool.after_use(wielded, digger, node, params)) wielded = std::move(*result);
  } else if (tool.type == ItemType::tool && !core.is_creative_enabled(digger->get_player_name())) {
    wielded.add_wear(params.wear);
    // Wear can use the stack up, and the empty stack set below then clears the digger's hand.
    if (wielded.is_empty()) play_break_sound(core, tool, pos);
  }
  digger->set_wielded_item(std::move(wielded));
}

}  // namespace

void standard::node_punch(Core& core, Vector pos, Node node, WorldObject puncher, const PointedThing& pointed) {
  for (const auto& callback : core.registered_on_punchnodes) callback(pos, node, puncher, pointed);
}

bool dig_holding_callbacks(Core& core, Vector pos, Node node, WorldObject digger, std::vector<DugNode>& held) {
  // The list is set as `restore` is built, and the outer one comes back on leaving, even when the
  // dig throws, so calls may be nested.
  const ScopeExit restore(
      [&core, outer = std::exchange(core.held_dig_callbacks, &held)] { core.held_dig_callbacks = outer; });
  return core.node_dig(pos, node, digger);
}

void run_dig_callbacks(Core& core, const DugNode& dug) {
  run_callbacks(&core.mods, core.registered_on_dignodes, dug.pos, dug.node, dug.digger);
}

bool standard::node_dig(Core& core, Vector pos, Node node, WorldObject digger) {
  // Taken at once, so that the digs that this one sets off run their own callbacks.
  std::vector<DugNode>* const held = std::exchange(core.held_dig_callbacks, nullptr);
  const NodeDef* registered = core.registered_nodes[node.name];
  // An unregistered node is dug by the rules of the default definition.
  const NodeDef& def = registered ? *registered : core.nodedef_default;
  const PlayerLog log(core.log, digger);
  if (!may_dig(core, pos, node, def, digger, log)) return false;
  log(LogLevel::action, "{} digs {} at {}", log.name, node.name, At{pos});

  // The drops come first, so that a tool that breaks on this dig still counts.
  ItemStack wielded = digger->get_wielded_item();
  ItemList drops = core.get_node_drops(node, digger ? std::optional(wielded.get_name()) : std::nullopt);
  if (digger) wear_tool(core, std::move(wielded), pos, node, def, digger);
  core.handle_node_drops(pos, preserve_node_metadata(core, pos, node, std::move(drops)), digger);

  // Copied before remove_node, and only when there is an `after_dig_node` to receive it.
  const NodeMetadataTable oldmeta = def.after_dig_node ? core.map.get_meta(pos).to_table() : NodeMetadataTable();
  core.map.remove_node(pos);
  // The digger is left out of the sound, and a dig without a player's name makes none.
  if (!log.name.empty() && def.sounds->dug.has_value()) {
    core.effects.sound_play(def.sounds->dug, {.pos = pos, .exclude_player = log.name});
  }

  // Runs at once even when callbacks are held; only the registered dig callbacks wait.
  if (def.after_dig_node) def.after_dig_node(pos, node, oldmeta, digger);
  const DugNode dug{.pos = pos, .node = node, .digger = digger};
  if (held) {
    held->push_back(dug);
  } else {
    run_dig_callbacks(core, dug);
  }
  return true;
}

}  // namespace keldra
