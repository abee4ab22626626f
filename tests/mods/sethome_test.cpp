/*
 * Checks that a home is kept with the player across a restart, and how the older homes file is
 * read, rewritten and replaced.
 */
#include <gmock/gmock.h>

#include "runtime/files.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Sethome, TakesAPlayerHomeAlsoAfterARestart) {
  Scenario game;
  // The delimiter x is needed because the expected position ends in a bracket and a quote, which
  // would close a plain raw string.
  game.play(R"x(
    /home
    [singleplayer] You don't have permission to run this command (missing privileges: home).
    /grantme home
    /home
    [singleplayer] Set a home using /sethome
    move 10.5,0.00005,-3.75
    /sethome
    [singleplayer] Home set!
    player meta sethome:home
    = "(10.5,0.00005,-3.75)"
    move 0,0,0
  )x");
  game.restart();
  game.play(R"(
    /home
    [singleplayer] Teleported to home!
    player pos
    = [10.5,0.00005,-3.75]
  )");
}

TEST(Sethome, TheOlderFileServesUntilANewHomeIsSet) {
  Scenario game(
      {.world_files = {{"homes", "10.5 20 -3.25 singleplayer\r\n1 2 3 bob\nx y z cy\n4 5 6 d.n\n7 8 9 eve"}}});
  game.play(R"(
    /grantme home
    /home
    player pos
    = [10.5,20,-3.25]
    /sethome
  )");
  // Bob alone is left. The player now has a new home, and the lines with letters for numbers, with
  // a dot in the name or without a final newline were dropped.
  EXPECT_EQ(read_file(game.world_path() / "homes"), "1.0 2.0 3.0 bob\n");
}

TEST(Sethome, AFailedWriteIsLoggedAndTheNewHomeHolds) {
  Scenario game({.world_files = {{"homes", "1 2 3 singleplayer\n"}}});
  const auto file = game.world_path() / "homes";
  remove(file);
  // A directory that isn't empty takes the file's place, so writing the file must fail.
  create_directories(file / "in_the_way");
  game.play(R"(
    /grantme home
    /sethome
    [singleplayer] Home set!
    /home
    player pos
    = [0,0,0]
  )");
  EXPECT_THAT(game.take_log(), testing::Contains(testing::StartsWith("ERROR: Failed to write")));
}

}  // namespace
}  // namespace keldra
