/*
 * Kills players in different places and settings, and checks where their items end up: in bones,
 * dropped as objects, or still with the player. Bones belong to the dead player at first and
 * become everybody's with time.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Bones, KeepTheItemsForTheirOwnerWhoCollectsThemWithAPunch) {
  Scenario game({.settings = {{"bones_position_message", "true"}}, .server = true});
  // Bob can neither punch the items out nor move them. Ann's punch returns everything, including
  // the stick from the craft grid, and the emptied bones come along as an item.
  game.play(R"(
    join bob
    join ann
    put main:1 default:dirt 5
    put craft:2 default:stick
    hp 0
    [ann] ann died at (0,0,0), and bones were placed.
    inv 1
    = ""
    node 0,0,0 meta infotext
    = "ann's fresh bones"
    respawn
    as bob
    punch 0,0,0
    transfer 0,0,0:main:1 main:1
    inv 1
    = ""
    as ann
    punch 0,0,0
    inv 2
    = "default:stick"
    inv 3
    = "bones:bones"
    node 0,0,0 name
    = "air"
  )");
}

TEST(Bones, BecomeEverybodysAndSoonerInAProtectedArea) {
  Scenario game({.settings = {{"share_bones_time", "80"}}, .server = true});
  // After 30 of the 80 seconds the bones in bob's area are already old, while those at the origin
  // still belong to ann. After 80 seconds these are free too.
  game.play(R"(
    join ann
    protect 5,0,0 5,0,0 bob
    hold default:dirt
    hp 0
    respawn
    move 5,0,0
    hold default:dirt
    hp 0
    step 30 1
    node 5,0,0 meta infotext
    = "ann's old bones"
    node 0,0,0 meta owner
    = "ann"
    step 50 1
    node 0,0,0 meta owner
    = null
  )");
}

TEST(Bones, GoBesideASolidNodeAndAreDroppedWhereThereIsNoRoom) {
  Scenario game;
  // Stone fills every node around the player, so both the stack and the bones are dropped. Opening
  // the node above gives the second death a place for them.
  game.play(R"(
    set -1,-1,-1 1,1,1 default:stone
    hold default:dirt 7
    hp 0
    objects 1 item
    = "default:dirt 7"
    objects 2 item
    = "bones:bones"
    respawn
    move 0,0,0
    set 0,1,0 air
    hold default:sand
    hp 0
    node 0,1,0 lists main 1
    = "default:sand"
  )");
}

TEST(Bones, AreNeverPlacedBeyondTheEdgeOfTheWorld) {
  Scenario game({.settings = {{"mapgen_limit", "100"}}});
  game.play(R"(
    move 500,0,0
    hold default:dirt
    hp 0
  )");
  EXPECT_THAT(game.take_log(), testing::Contains("ACTION: singleplayer dies at (500,0,0). Inventory dropped"));
}

TEST(Bones, LeaveTheItemsWithThePlayerInKeepAndCreativeMode) {
  for (const auto& [key, value] : TextMap<std::string>{{"bones_mode", "keep"}, {"creative_mode", "true"}}) {
    Scenario game({.settings = {{key, value}}});
    game.play(R"(
      hold default:dirt
      hp 0
      inv 1
      = "default:dirt"
      node 0,0,0 name
      = "air"
    )");
  }
}

}  // namespace
}  // namespace keldra
