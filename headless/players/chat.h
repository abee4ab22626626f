#pragma once

#include "headless/players/accounts.h"
#include "headless/players/players.h"

namespace keldra::headless {

/// Chat between players. While nobody is online, the administrator may chat from the console.
class Chat : Pinned {
 public:
  Chat(const Host& host, Players& players, Accounts& accounts, const GameLink& game, Observer& observer)
      : host_(host), players_(players), accounts_(accounts), game_(game), observer_(observer) {}

  void say(std::string_view name, std::string_view message);
  /// `name` has the administrator's rights even without an account, and hears chat until `close_console`.
  void say_from_console(std::string_view name, std::string_view message);
  void close_console() { console_name_.reset(); }

  void send(std::string_view name, std::string_view text);
  void send_all(std::string_view text);

 private:
  Host host_;
  Players& players_;
  Accounts& accounts_;
  const GameLink& game_;
  Observer& observer_;
  std::optional<std::string> console_name_;
};

}  // namespace keldra::headless
