/*
 * Changes health, breath and position and checks the bars on the screen, the push of a punch and
 * the place where players appear. The bars are asked for by their number in the player's hud, and
 * a bar that is not shown answers null.
 */
#include "tests/game/small_game.h"

namespace keldra {
namespace {

TEST(Statbars, FollowHealthAndBreath) {
  // The breath bar runs to 20 for a full breath of 10, so 4 shows as 8. Once breath is full the
  // bar lingers: it is there after 0.9 seconds and gone after 1.1.
  SmallGame().play(R"(
    hp 7
    player hud 1 number
    = 7
    player hud 2
    = null
    breath 4
    player hud 2 number
    = 8
    breath 10
    step 0.9
    player hud 2 number
    = 20
    step 0.2
    player hud 2
    = null
  )");
  EXPECT_EQ(SmallGame({.settings = {{"enable_damage", "false"}}}).ask("player hud"), "[]");
}

TEST(Statbars, CanBeReplacedScaledAndHidden) {
  SmallGame game;
  Core& core = game.core();
  const WorldObject player = core.objects.get_player_by_name("singleplayer");
  EXPECT_FALSE(core.hud_replace_builtin("hp", {.hud_elem_type = "statbar"}));
  EXPECT_FALSE(core.hud_replace_builtin("health", {.hud_elem_type = "text"}));
  EXPECT_TRUE(core.hud_replace_builtin("health", {.hud_elem_type = "statbar", .text = "drop.png", .number = 20}));
  // The bar is scaled to the maximum: 15 of 30 on a bar of 20 gives 10.
  player->set_properties({.hp_max = 30});
  game.run("hp 15");
  EXPECT_EQ(game.ask("player hud 1 text"), "drop.png");
  EXPECT_EQ(game.ask_number("player hud 1 number"), 10);

  game.run("hp 0");
  // With a maximum of 0 the scaling would divide by zero, and the bar has to show 0.
  player->set_properties({.hp_max = 0});
  EXPECT_EQ(game.ask_number("player hud 1 number"), 0);
  player->hud_set_flags({.healthbar = false});
  EXPECT_EQ(game.ask("player hud"), "[]");
}

TEST(Knockback, DependsOnDamageAndDistance) {
  SmallServer game;
  game.run("join ann");
  game.run("hold test:pick");
  // The push points away from the puncher and weakens with distance: 4.4 at 1.5 nodes, 4 at 3 and
  // 3.6 at 5. From the same place there is no direction, hence no push.
  const std::pair<const char*, double> cases[] = {{"-3,0,0", 4}, {"-1.5,0,0", 4.4}, {"5,0,0", -3.6}, {"0,0,0", 0}};
  for (const auto& [from, push] : cases) {
    for (const std::string& line : Strings{"step 0.05", "as ann", concat("move ", from), "punch @admin", "as admin"})
      game.run(line);
    EXPECT_NEAR(game.ask_number("player velocity 1"), push, 0.001) << from;
  }
  // Four punches of 4 take 20 down to 4, so the one without a push does damage too.
  EXPECT_EQ(game.ask_number("player hp"), 4);
}

// The point serves the first appearance and the return after death, although the player died at x
// = 50.
TEST(StaticSpawn, PlacesNewAndRespawningPlayers) {
  SmallGame({.settings = {{"static_spawnpoint", "(1, 2, 3)"}}}).play(R"(
    player pos
    = [1,2,3]
    move 50,0,0
    hp 0
    respawn
    player pos
    = [1,2,3]
  )");
}

}  // namespace
}  // namespace keldra
