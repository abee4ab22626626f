// Chat lines and commands, typed by a player with every privilege or by one with none.
#include <optional>

#include "builtin/game/core.h"
#include "fuzz/support.h"
#include "headless/engine.h"
#include "tests/support/scenario.h"

namespace keldra::fuzz {
namespace {

constexpr std::string_view admin = "admin";
constexpr std::string_view guest = "guest";

PrivilegeSet all_privileges(const Core& core) {
  PrivilegeSet privileges;
  for (const auto& [name, def] : core.registered_privileges) privileges.emplace(name);
  return privileges;
}

/// Brings both players back as the first input found them: online, unbanned, with their privileges,
/// and no shutdown on its way. What an earlier line left in the world stays, but no line is tried
/// on a game that an earlier one has closed to it. False when a player cannot join again.
bool restore_players(Scenario& game) {
  Core& core = game.core();
  core.server.request_shutdown("", false, -1);
  for (const std::string_view name : {admin, guest}) {
    core.server.unban_player_or_ip(name);
    if (!core.objects.get_player_by_name(name)) {
      game.engine().event([&] { game.engine().players.join(name, std::nullopt); });
    }
    if (!core.objects.get_player_by_name(name)) return false;
    core.set_player_privs(name, name == admin ? all_privileges(core) : PrivilegeSet{});
  }
  return true;
}

/// One game for all inputs; a new one only when an input has shut the players out for good, as by
/// lowering the number of players allowed.
Scenario& chat_game() {
  static std::optional<Scenario> game;
  if (game && restore_players(*game)) return *game;
  game.emplace(ScenarioOptions{.server = true});
  if (!restore_players(*game)) fault("the players cannot join a new game");
  return *game;
}

}  // namespace

/// The first byte picks the player; the rest, up to a line break, is the line.
void read_input(std::string_view text) {
  const bool as_admin = !text.empty() && (static_cast<unsigned char>(text.front()) & 1U) != 0;
  if (!text.empty()) text.remove_prefix(1);
  std::string line(text.substr(0, text.find_first_of("\r\n")));
  if (!line.starts_with('/')) line.insert(0, "say ");
  Scenario& game = chat_game();
  expect_no_mod_error(game.run(concat("as ", as_admin ? admin : guest)));
  expect_no_mod_error(game.run(line));
  expect_no_mod_error(game.run("step 0.1"));
  expect_no_scenario_failure();
}

}  // namespace keldra::fuzz
