/*
 * Runs each recipe grid through one shared Scenario, three columns wide, and compares the crafted
 * stack as text. An empty expected string means that the grid yields nothing, as with the
 * waterlily.
 */
#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Dyes, ComeFromFlowersAndMixesAndRecolourWool) {
  const std::pair<ItemList, const char*> recipes[] = {
      {{"flowers:rose"}, "dye:red 4"},
      {{"flowers:flower_dandelion_white"}, "dye:white 4"},
      {{"flowers:waterlily"}, ""},
      {{"default:coal_lump"}, "dye:black 4"},
      {{"default:blueberries"}, "dye:violet 2"},
      {{"dye:violet", "dye:yellow"}, "dye:dark_grey 2"},
      {{"wool:dark_blue", "dye:dark_green"}, "wool:dark_green"},
  };
  Scenario game;
  for (const auto& [grid, output] : recipes) EXPECT_EQ(crafted(game, 3, grid), output);
}

}  // namespace
}  // namespace keldra
