/*
 * Turns what a player does with mouse and forms into callbacks of the game. Digging, punching,
 * using, placing, dropping and node forms run inside `interact`, which checks the privilege and
 * names the player as the rollback actor for as long as the action lasts. Item callbacks go on
 * through `apply_wielded`, which puts the returned stack into the hand. `submit` and `show_form`
 * need neither the privilege nor an actor.
 */
#include "headless/players/player_actions.h"

#include "runtime/scope_exit.h"

namespace keldra::headless {

template <class Action>
void PlayerActions::interact(Player& player, Action action) {
  if (!parts_.players.check_privilege(player.get_player_name(), "interact")) return;
  parts_.rollback.set_actor("player:" + player.get_player_name());
  // Clears the actor however the action ends, by an early return or an exception too, so that
  // later changes are not recorded as this player's.
  const ScopeExit reset([this] { parts_.rollback.set_actor(""); });
  action();
}

template <class Callback, class Target>
void PlayerActions::apply_wielded(Player& player, Callback ItemDef::* callback, const Target& target) {
  ItemStack stack = player.get_wielded_item();
  const StackResult result =
      parts_.game.call(&parts_.items.get_definition(stack), callback, stack, player.handle(), target);
  // Without a returned stack the hand is not written, so it stays as the callback left it.
  if (result) player.set_wielded_item(*result);
}

void PlayerActions::dig(Player& player, Vector pos) {
  interact(player, [&] {
    const Node node = parts_.map.get_node(pos);
    const NodeDef* def = parts_.items.find_node(node.name);
    // A node without a definition skips the tool test and is dug through the callback of the
    // unknown node.
    if (def && !can_dig(player, *def)) {
      parts_.observer.on_refusal(player.get_player_name(), concat("You cannot dig ", node.name.str(), " with that."));
      return;
    }
    parts_.game.call(def ? def : &parts_.game->unknown_node(), &NodeDef::on_dig, pos.round(), node, player.handle());
  });
}

bool PlayerActions::can_dig(Player& player, const NodeDef& def) const {
  const auto digs = [&](const ItemStack& tool) {
    return get_dig_params(def.groups, parts_.items.get_tool_capabilities(tool)).diggable;
  };
  // The empty stack stands for the bare hand. A tool that is no use on this node therefore doesn't
  // stop a player whose hand alone could dig it.
  return digs(player.get_wielded_item()) || digs(ItemStack());
}

void PlayerActions::punch(Player& player, const PointedThing& pointed) {
  interact(player, [&] {
    if (auto* target = object_as<ActiveObject>(pointed.ref)) punch_object(player, *target);
    if (!pointed.is_node()) return;
    const Node node = parts_.map.get_node(pointed.under);
    const NodeDef* def = parts_.items.find_node(node.name);
    parts_.game.call(def ? def : &parts_.game->unknown_node(), &NodeDef::on_punch, pointed.under, node, player.handle(),
                     pointed);
  });
}

void PlayerActions::punch_object(Player& player, ActiveObject& target) {
  // Kept as it was before the punch, to be compared with the hand afterwards.
  const ItemStack weapon = player.get_wielded_item();
  const ToolCapabilities& capabilities = parts_.items.get_tool_capabilities(weapon);
  const Punch punch{.puncher = player.handle(),
                    .time_from_last_punch = full_punch_interval(capabilities),
                    .tool_capabilities = &capabilities,
                    .dir = player.get_pos().direction(target.get_pos())};
  const int hp_before = target.get_hp();
  target.punch(punch);

  // The hand is read again, because what the punch sets off may have changed it.
  ItemStack worn = player.get_wielded_item();
  const bool is_tool = *parts_.items.get_definition(worn).type == ItemType::tool;
  // Wear needs a hit that cost health, an unchanged hand and a tool. A target that goes from 20 to
  // 17 wears the tool; one that stays at 20 doesn't.
  if (target.get_hp() >= hp_before || worn != weapon || !is_tool) return;
  worn.add_wear_by_uses(capabilities.punch_attack_uses);
  player.set_wielded_item(worn);
}

void PlayerActions::use(Player& player, const PointedThing& pointed) {
  interact(player, [&] { apply_wielded(player, &ItemDef::on_use, pointed); });
}

void PlayerActions::place(Player& player, const PointedThing& pointed) {
  interact(player, [&] {
    if (auto* target = object_as<ActiveObject>(pointed.ref)) {
      target->right_click(player.handle());
    } else if (!pointed.is_node()) {
      apply_wielded(player, &ItemDef::on_secondary_use, pointed);
    } else if (const std::string& form = parts_.map.get_meta(pointed.under).get_string("formspec");
               !form.empty() && !player.get_player_control().sneak) {
      show_form(player, node_at(pointed.under).text(), form);
    } else {
      apply_wielded(player, &ItemDef::on_place, pointed);
    }
  });
}

void PlayerActions::drop(Player& player) {
  interact(player, [&] {
    if (!player.get_wielded_item().is_empty()) apply_wielded(player, &ItemDef::on_drop, player.get_pos());
  });
}

void PlayerActions::submit(Player& player, std::string_view formname, const FormFields& fields) {
  parts_.game->on_player_receive_fields(player.handle(), formname, fields);
}

void PlayerActions::submit_to_node(Player& player, Vector pos, const FormFields& fields) {
  interact(player, [&] {
    const NodeDef* def = parts_.items.find_node(parts_.map.get_node(pos).name);
    parts_.game.call(def, &NodeDef::on_receive_fields, pos.round(), "", fields, player.handle());
  });
}

void PlayerActions::show_form(Player& player, std::string_view formname, std::string_view form) {
  if (form.empty()) return;
  player.screen.last_form = {.name = std::string(formname), .text = std::string(form)};
  parts_.observer.on_form(player.get_player_name(), formname);
}

}  // namespace keldra::headless
