/*
 * Checks that clouds change with time and shadows with the clouds.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Weather, CloudsDriftAndShadowsFollowThem) {
  Scenario game({.settings = {{"mg_name", "v7"}}});
  const double density = game.ask_number("player clouds density");
  // Denser clouds weaken the shadows: a density of 0.4 leaves 0.7 * 0.6 = 0.42.
  EXPECT_NEAR(game.ask_number("player lighting shadows intensity"), 0.7 * (1 - density), 1e-9);
  EXPECT_THAT(game.ask_number("player clouds thickness"), testing::AllOf(testing::Ge(2), testing::Le(32)));
  game.play("step 9 1");
  EXPECT_NE(game.ask_number("player clouds density"), density);
}

TEST(Weather, SimpleWorldsGetFixedShadowsUnlessItIsOff) {
  // A scenario without settings runs on "singlenode", the simple world meant here.
  Scenario().play("player lighting shadows intensity\n= 0.33");
  EXPECT_NE(Scenario({.settings = {{"enable_weather", "false"}}}).ask("player lighting shadows intensity"), "0.33");
}

}  // namespace
}  // namespace keldra
