/*
 * Passes a chat line through the game's hook and the shout privilege, then hands it to the
 * observer for everyone online and for the console's name.
 */
#include "headless/players/chat.h"

#include "runtime/scope_exit.h"

namespace keldra::headless {

void Chat::say(std::string_view name, std::string_view message) {
  // The hook comes first, so it hears even those who may not shout; when it returns true the line
  // goes no further.
  if (game_->on_chat_message(name, message) || !players_.check_privilege(name, "shout")) return;
  const std::string line = game_->format_chat_message(name, message);
  host_.log.action("CHAT: {}", line);
  send_all(line);
}

void Chat::say_from_console(std::string_view name, std::string_view message) {
  console_name_ = name;
  accounts_.set_stand_in(AuthEntry{.name = std::string(name)});
  const ScopeExit withdraw([this] { accounts_.set_stand_in(std::nullopt); });
  say(name, message);
}

void Chat::send(std::string_view name, std::string_view text) {
  if (players_.find(name) || console_name_ == name) observer_.on_chat(name, text);
}

void Chat::send_all(std::string_view text) {
  for (const WorldObject player : players_.connected()) observer_.on_chat(player->get_player_name(), text);
  if (console_name_) observer_.on_chat(*console_name_, text);
}

}  // namespace keldra::headless
