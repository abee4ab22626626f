/*
 * Checks that /killme takes health to 0 or, with damage disabled, moves the player to a stored bed
 * position and reports when there is nowhere to go.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Killme, KillsOrWithoutDamageRespawns) {
  Scenario().play("/killme\nplayer hp\n= 0");

  Scenario game(
      {.settings = {{"enable_damage", "false"}}, .server = true, .world_files = {{"beds_spawns", "1 2 3 ann\n"}}});
  game.play(R"(
    join bob
    /killme
    [bob] No static_spawnpoint defined
    join ann
    /killme
    player pos
    = [1,2,3]
    player hp
    = 20
  )");
}

}  // namespace
}  // namespace keldra
