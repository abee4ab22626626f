#pragma once

#include <string>
#include <string_view>

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Writes what players do to the log, in one form for the whole base game.
class ActionLog {
 public:
  explicit ActionLog(Core& core);

  /// The actor's name, then each part (a text, name, number or position) after a blank. A part that
  /// begins with ";", "," or "." gets no blank.
  template <class... Parts>
  void log_player_action(WorldObject actor, const Parts&... parts) const {
    if (log_.wants(LogLevel::action)) write(actor, {text_of(parts)...});
  }

  /// Makes the three inventory hooks of `def` log what happens in the `name`, in place of any it had.
  void set_inventory_action_loggers(NodeDef& def, const std::string& name) const;

 private:
  static std::string text_of(Vector pos) { return pos_to_string(pos); }
  static std::string text_of(const auto& part) { return concat(part); }

  void write(WorldObject actor, const Strings& parts) const;

  Log& log_;
  bool log_non_player_actions_;
};

}  // namespace keldra::default_
