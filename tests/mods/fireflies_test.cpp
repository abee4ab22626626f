/*
 * Releases fireflies from bottles, catches them with the net and looks for them in a generated
 * world.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Fireflies, RiseFromABottleAndShowInTheDark) {
  Scenario game;
  // The free column takes its firefly at height 2, glass at height 2 leaves it room at height 1,
  // and glass right on the bottle keeps it inside. So two bottles are emptied and one stays full.
  game.play(R"(
    set 5,0,0 7,0,0 fireflies:firefly_bottle
    set 6,2,0 default:glass
    set 7,1,0 default:glass
    place 5,0,0
    place 6,0,0
    place 7,0,0
    count 5,0,0 7,0,0
    = {"vessels:glass_bottle":2,"fireflies:firefly_bottle":1}
    node 6,1,0 name
    = "fireflies:firefly"
    step 1.5
    node 5,2,0 name
    = "fireflies:hidden_firefly"
  )");
  game.core().server.set_timeofday(0);
  game.play("step 30 1\nnode 5,2,0 name\n= \"fireflies:firefly\"");
}

TEST(Fireflies, TheNetCatchesAndWearsOutsideProtectedAreas) {
  Scenario game;
  game.play(R"(
    set 5,0,0 6,0,0 fireflies:firefly
    set 7,0,0 default:stone
    protect 6,0,0 6,0,0 bob
    hold fireflies:bug_net
    use 5,0,0
    use 6,0,0
    use 7,0,0
    use
    inv 1
    = "fireflies:bug_net 1 512"
    inv 2
    = "fireflies:firefly"
    count 5,0,0 7,0,0
    = {"air":1,"fireflies:firefly":1,"default:stone":1}
  )");
}

TEST(Fireflies, GeneratedOnesHaveTheirTimersRunning) {
  Scenario game({.settings = {{"mg_name", "v6"}}});
  Map& map = game.core().map;
  const Area land{{-100, 0, -100}, {100, 47, 100}};
  map.read_from_map(land);
  const std::vector<Vector> fireflies = map.find_nodes_in_area(land, {"fireflies:hidden_firefly"});
  // Stops the test when the generator placed none, since the loop below would then pass without
  // checking a single timer.
  ASSERT_FALSE(fireflies.empty());
  for (const Vector pos : fireflies) EXPECT_TRUE(map.get_node_timer(pos).is_started());
}

}  // namespace
}  // namespace keldra
