/*
 * Turns nodes with left and right clicks and checks both the resulting param2 and whether the tool
 * was worn. Nodes registered for the test cover coloured kinds, one that needs support and two
 * with their own on_rotate. Wear follows from the turn being accepted, not from param2 having
 * changed.
 */
#include "mods/screwdriver/screwdriver.h"

#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

void register_turnables(Core& core) {
  core.register_node("test:dyed", {.paramtype2 = ParamType2::colorfacedir});
  core.register_node("test:plaque", {.paramtype2 = ParamType2::colorwallmounted});
  core.register_node("test:lamp", {.paramtype2 = ParamType2::wallmounted, .groups = {{"attached_node", 1}}});
  core.register_node("test:table", {.paramtype2 = ParamType2::facedir, .on_rotate = screwdriver::rotate_simple});
  // Answers that the turn is done without touching the node, so the tool wears while param2 stays
  // at 0.
  core.register_node("test:crank", {.paramtype2 = ParamType2::facedir, .on_rotate = [] { return true; }});
}

TEST(Screwdriver, TurnsWhatAgreesAndIsWornOnlyThen) {
  struct Case {
    const char* node;
    int before;
    const char* click;
    int after;
    bool worn = true;
  };
  // For facedir, a use steps through the four turns round one axis and a place goes on to the next
  // axis: 23 becomes 20 or 0. Colours sit above the direction and are kept: 69 is 64 + 5, so it
  // becomes 64 + 6 = 70 or 64 + 8 = 72. A direction beyond 23 starts again at 0, as 57 = 32 + 25
  // becomes 32.
  const Case cases[] = {
      {"default:tree", 3, "use", 0},
      {"default:tree", 3, "place", 4},
      {"default:tree", 23, "use", 20},
      {"default:tree", 23, "place", 0},
      {"default:chest", 0, "place", 4},
      {"test:dyed", 69, "use", 70},
      {"test:dyed", 69, "place", 72},
      {"test:dyed", 57, "use", 32},
      {"test:plaque", 10, "use", 13},
      {"test:plaque", 0, "place", 3},
      {"test:plaque", 15, "place", 8},
      // Only the wall at +x and the floor give support.
      {"test:lamp", 2, "use", 2},
      {"test:lamp", 2, "place", 1},
      {"test:table", 0, "use", 1},
      {"test:table", 0, "place", 0, false},
      {"test:crank", 0, "use", 0},
      {"default:torch", 1, "use", 1, false},
      {"doors:door_wood_a", 0, "use", 0, false},
      {"doors:hidden", 0, "place", 0, false},
      {"default:stone", 0, "use", 0, false},
      {":gone:node", 0, "use", 0, false},
  };
  Scenario game({.test_mod = register_turnables});
  game.play("set 6,0,0 default:stone\nset 5,-1,0 default:stone");
  for (const Case& c : cases) {
    SCOPED_TRACE(concat(c.click, " ", c.node, " ", c.before));
    // Node and tool are set afresh, so no case sees the turn or wear of another. The tool is given
    // as screwdriver3 but reads back as screwdriver:screwdriver.
    game.play(fmt::format("set 5,0,0 {} {}\nhold screwdriver:screwdriver3\n{} 5,0,0", c.node, c.before, c.click));
    EXPECT_EQ(game.ask_number("node 5,0,0 param2"), c.after);
    EXPECT_EQ(game.ask("inv 1") != "screwdriver:screwdriver", c.worn);
  }
}

TEST(Screwdriver, LeavesProtectedNodesAloneAndBreaksOnItsTwoHundredthTurn) {
  Scenario game;
  game.play(R"(
    set 1,0,0 2,0,0 default:tree
    protect 2,0,0 2,0,0 bob
    hold screwdriver:screwdriver
    use 2,0,0
    use
    node 2,0,0 param2
    = 0
  )");
  // The refused use and the one at nothing cost no wear, so these 199 turns leave the tool one
  // turn from breaking.
  for (int turn = 1; turn < 200; ++turn) game.play("use 1,0,0");
  EXPECT_NE(game.ask("inv 1"), "");
  game.play("use 1,0,0");
  EXPECT_EQ(game.ask("inv 1"), "");
}

}  // namespace
}  // namespace keldra
