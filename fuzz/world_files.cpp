// The files that mods keep in the world folder, damaged in any way, read by a game that starts on them.
#include <array>
#include <filesystem>

#include "fuzz/support.h"
#include "runtime/files.h"
#include "tests/support/scenario.h"

namespace keldra::fuzz {
namespace {

constexpr std::array<std::string_view, 3> names = {"beds_spawns", "beds_player_spawns", "homes"};

/// What the game leaves beside the files it reads.
constexpr std::string_view kept_aside = "beds_player_spawns.backup";

/// One game for all inputs, whose singleplayer may go home.
Scenario& world_game() {
  static Scenario game;
  static const bool ready = [] {
    expect_no_mod_error(game.run("/grant singleplayer home"));
    return true;
  }();
  (void)ready;
  return game;
}

void play_on(Scenario& game) {
  game.restart();
  expect_no_scenario_failure();
  expect_no_mod_error(game.run("/home"));
  expect_no_mod_error(game.run("respawn"));
  // Where the player stands is saved with the world, and the next start begins there.
  expect_no_mod_error(game.run("move 0,0,0"));
}

}  // namespace

/// The first byte picks the file; the rest is its content. The mods read their files only as they
/// load, so each input restarts the game on a world folder that holds that one file alone.
void read_input(std::string_view text) {
  const std::string_view name = names[text.empty() ? 0 : static_cast<unsigned char>(text.front()) % names.size()];
  if (!text.empty()) text.remove_prefix(1);

  Scenario& game = world_game();
  const std::filesystem::path world = game.world_path();
  std::error_code ignored;
  for (const std::string_view other : names) std::filesystem::remove(world / other, ignored);
  std::filesystem::remove(world / kept_aside, ignored);
  if (!write_file_safely(world / name, text)) fault("cannot write {}", name);

  play_on(game);
  // The older spawns file is converted into the newer one, which must read back as well.
  if (name == "beds_player_spawns") play_on(game);
}

}  // namespace keldra::fuzz
