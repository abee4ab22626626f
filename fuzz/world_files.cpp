// The files that mods keep in the world folder, damaged in any way, read by a game that starts on them.
#include <array>

#include "fuzz/support.h"
#include "tests/support/scenario.h"

namespace keldra::fuzz {

/// The first byte picks the file; the rest is its content.
void read_input(std::string_view text) {
  static constexpr std::array<const char*, 3> names = {"beds_spawns", "beds_player_spawns", "homes"};
  const auto which = text.empty() ? 0 : static_cast<unsigned char>(text.front()) % names.size();
  if (!text.empty()) text.remove_prefix(1);
  Scenario game({.world_files = {{names[which], std::string(text)}}});
  expect_no_mod_error(game.run("/home"));
  expect_no_mod_error(game.run("respawn"));
  game.restart();
}

}  // namespace keldra::fuzz
