/*
 * Places butterflies on three nodes, of which only the first has free, unprotected air above, so
 * one of three is used up. Then it changes the time of day and steps on, because hiding and
 * returning happen with a delay.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Butterflies, ArePlacedIntoAirAndComeAndGoWithTheLight) {
  Scenario game;
  game.play(R"(
    set 5,0,0 7,0,0 default:stone
    set 6,1,0 default:grass_1
    protect 7,0,0 7,0,0 bob
    hold butterflies:butterfly_red 3
    place 5,0,0
    place 6,0,0
    place 7,0,0
    inv 1
    = "butterflies:butterfly_red 2"
    step 1.5
    node 5,1,0 name
    = "butterflies:butterfly_red"
  )");
  game.core().server.set_timeofday(0);
  game.play("step 30 1\nnode 5,1,0 name\n= \"butterflies:hidden_butterfly_red\"");
  game.core().server.set_timeofday(0.5);
  game.play("step 30 1\nnode 5,1,0 name\n= \"butterflies:butterfly_red\"");
}

}  // namespace
}  // namespace keldra
