/*
 * Checks how panes and bars choose between their flat and their joined node. Placing or digging
 * one also reshapes its neighbours, so the tests read nodes placed earlier as well as the newest.
 */
#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Panes, FormRunsAndCornersAsTheyArePlacedAndDug) {
  Scenario game;
  game.play("set 0,-1,0 9,-1,9 default:dirt\nmove 0,0,2\nhold xpanes:pane_flat 9\nplace 2,-1,2");
  // Alone, the pane stands across the view of the player, who looks along x.
  EXPECT_EQ(node_at(game, "2,0,2"), "xpanes:pane_flat 1");

  game.play("place 3,-1,2\nhold xpanes:bar_flat 9\nplace 4,-1,2");
  EXPECT_EQ(node_at(game, "2,0,2"), "xpanes:pane_flat 2");
  EXPECT_EQ(node_at(game, "3,0,2"), "xpanes:pane_flat 0");
  EXPECT_EQ(node_at(game, "4,0,2"), "xpanes:bar_flat 0");

  game.play("place 2,-1,3");
  // Neighbours along x and z make a corner, which a flat pane cannot show. Digging one of them
  // makes it flat again, now along z.
  EXPECT_EQ(node_at(game, "2,0,2"), "xpanes:pane 0");
  game.play("dig 3,0,2");
  EXPECT_EQ(node_at(game, "2,0,2"), "xpanes:pane_flat 1");
}

TEST(Panes, JoinStoneWallsAndWoodButNotDirtOrGlass) {
  Scenario game;
  const TextMap<int> facings = {
      {"default:stone", 2}, {"walls:cobble", 2}, {"default:wood", 2}, {"default:dirt", 1}, {"default:glass", 1}};
  for (const auto& [neighbour, facing] : facings) {
    // The pane is set back to 1 each time, so a 2 shows that it turned towards the neighbour.
    game.play(concat("set 2,0,0 xpanes:pane_flat 1\nset 3,0,0 air\nhold ", neighbour, "\nplace 2,0,0 3,0,0"));
    EXPECT_EQ(game.ask_number("node 2,0,0 param2"), facing) << neighbour;
  }
}

TEST(Panes, OfOlderWorldsAreReshapedWhenTheyLoad) {
  Scenario game({.without = {"xpanes"}});
  // Without the mod these names are unknown and stay in the world as they are until the restart
  // loads it.
  game.play("set 1,0,0 :xpanes:bar_7\nset 2,0,0 :xpanes:bar_2\nset 1,0,1 default:stone");
  game.restart_without({});
  EXPECT_EQ(node_at(game, "1,0,0"), "xpanes:bar 0");
  EXPECT_EQ(node_at(game, "2,0,0"), "xpanes:bar_flat 0");
}

TEST(Panes, BarsMakeDoorsOnlyWithTheDoorsMod) {
  Scenario game;
  EXPECT_EQ(crafted(game, 2, ItemList(6, "xpanes:bar_flat")), "xpanes:door_steel_bar");
  EXPECT_EQ(crafted(game, 2, ItemList(4, "xpanes:bar_flat")), "xpanes:trapdoor_steel_bar");

  game.restart_without({"doors"});
  EXPECT_EQ(crafted(game, 3, ItemList(6, "default:steel_ingot")), "xpanes:bar_flat 16");
  // The recipe for trapdoors must vanish along with the doors mod.
  EXPECT_EQ(crafted(game, 2, ItemList(4, "xpanes:bar_flat")), "");
}

}  // namespace
}  // namespace keldra
