// Chat lines and commands, typed by a player with every privilege or by one with none.
#include "fuzz/support.h"
#include "tests/support/scenario.h"

namespace keldra::fuzz {
namespace {

// One game for all chat lines.
Scenario& chat_game() {
  static Scenario game({.server = true});
  static const bool ready = [] {
    for (const char* line : {"join admin", "/grant admin all", "join guest", "/revoke guest all"}) {
      expect_no_mod_error(game.run(line));
    }
    return true;
  }();
  (void)ready;
  return game;
}

}  // namespace

/// The first byte picks the player; the rest, up to a line break, is the line.
void read_input(std::string_view text) {
  const bool as_admin = !text.empty() && (static_cast<unsigned char>(text.front()) & 1U) != 0;
  if (!text.empty()) text.remove_prefix(1);
  std::string line(text.substr(0, text.find_first_of("\r\n")));
  if (!line.starts_with('/')) line.insert(0, "say ");
  Scenario& game = chat_game();
  expect_no_mod_error(game.run(as_admin ? "as admin" : "as guest"));
  expect_no_mod_error(game.run(line));
  expect_no_mod_error(game.run("step 0.1"));
}

}  // namespace keldra::fuzz
