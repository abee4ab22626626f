/*
 * Checks that using the mapping kit turns on the minimap, and that the creative privilege shows
 * minimap and radar with an empty hand after a short wait.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(MappingKit, ShowsTheMinimapAndCreativeModeTheRadar) {
  Scenario game;
  const auto flags = [&] {
    return game.ask("player hud_flags minimap") + " " + game.ask("player hud_flags minimap_radar");
  };
  EXPECT_EQ(flags(), "false false");
  game.play("hold map:mapping_kit\nuse");
  EXPECT_EQ(flags(), "true false");
  game.play("hold \"\"\n/grantme creative\nstep 5.4");
  EXPECT_EQ(flags(), "true true");
}

}  // namespace
}  // namespace keldra
