/*
 * Checks the wall recipe and that tall fences change collision boxes alone: a wall is drawn up to
 * 0.375 but stops players up to 0.875, half a node higher.
 */
#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Walls, AreCraftedFromCobbleAndAreAsTallAsFencesToPlayersOnly) {
  Scenario game({.settings = {{"enable_fence_tall", "true"}}});
  EXPECT_EQ(crafted(game, 3, ItemList(6, "default:desert_cobble")), "walls:desertcobble 6");
  game.play(R"(
    item walls:cobble node_box connect_left
    = [-0.5, -0.5, -0.1875, -0.25, 0.375, 0.1875]
    item walls:cobble collision_box connect_back
    = [-0.25, -0.5, 0.25, 0.25, 0.875, 0.5]
    item doors:gate_wood_closed collision_box fixed
    = [-0.5, -0.5, -0.125, 0.5, 0.875, 0.125]
  )");
}

}  // namespace
}  // namespace keldra
