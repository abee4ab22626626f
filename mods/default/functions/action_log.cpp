/*
 * Puts together the log lines for actions and hooks them to node inventories. The setting is read
 * once, when the log is built.
 */
#include "mods/default/functions/action_log.h"

namespace keldra::default_ {

ActionLog::ActionLog(Core& core)
    : log_(core.log), log_non_player_actions_(core.settings.get_bool("log_non_player_actions", false)) {}

void ActionLog::write(WorldObject actor, const Strings& parts) const {
  std::string line = actor->get_player_name();
  // An actor that is no real player is logged only if the setting allows it, with its mark in
  // brackets, or "(*)" if the mark is empty or absent.
  if (const auto mark = actor->is_fake_player(); mark || !actor->is_player()) {
    if (!log_non_player_actions_) return;
    line += concat("(", mark && !mark->empty() ? *mark : "*", ")");
  }
  for (const std::string& part : parts) {
    // The parts "digs", "dirt" and ", twice" after the name "sam" give "sam digs dirt, twice".
    if (part.find_first_of(";,.") != 0) line += ' ';
    line += part;
  }
  log_.write(LogLevel::action, line);
}

// The hooks keep `this`, so the log has to outlive the node definitions; `name` is copied into
// each.
void ActionLog::set_inventory_action_loggers(NodeDef& def, const std::string& name) const {
  def.on_metadata_inventory_move = [this, name](Vector pos, const InventoryMove& move) {
    log_player_action(move.player, "moves stuff in", name, "at", pos);
  };
  def.on_metadata_inventory_put = [this, name](Vector pos, const InventoryTransfer& put) {
    log_player_action(put.player, "moves", put.stack.get_name(), "to", name, "at", pos);
  };
  def.on_metadata_inventory_take = [this, name](Vector pos, const InventoryTransfer& take) {
    log_player_action(take.player, "takes", take.stack.get_name(), "from", name, "at", pos);
  };
}

}  // namespace keldra::default_
