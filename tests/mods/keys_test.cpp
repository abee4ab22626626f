/*
 * Cuts keys from skeleton keys at locked doors and checks who can open what with them.
 */
#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Keys, CutByTheOwnerLetAFriendThroughThatDoorOnly) {
  Scenario game({.server = true});
  game.play(R"(
    join bob
    join ann
    set 1,-1,0 5,-1,0 default:stone
    hold doors:door_steel 2
    place 1,-1,0
    place 5,-1,0
    hold default:skeleton_key 2
    use 1,0,0
    inv 1
    = "keys:skeleton_key"
    use 1,0,0
    player wielded_meta description
    = "Key to ann's Steel Door"
  )");
  EXPECT_THAT(game.ask("node 1,0,0 meta key_lock_secret"), testing::MatchesRegex("[0-9a-f]{16}"));
  // Cutting a second key must not change the lock: both carry the same secret, so the first goes
  // on fitting.
  EXPECT_EQ(game.ask("inv 1"), game.ask("inv 2"));

  // Bob picks up the key that ann dropped and opens and closes her first door. Her other door
  // stays shut, as its lock has another secret.
  game.play(R"(
    drop
    as bob
    hold keys:skeleton_key
    use 1,0,0
    [bob] You do not own this locked door.
    inv 1
    = "keys:skeleton_key"
    hold ""
    punch @__builtin:item
    place 1,0,0
    node 1,0,0 meta state
    = "1"
    keys sneak
    place 1,0,0
    node 1,0,0 meta state
    = "0"
    place 5,0,0
    node 5,0,0 meta state
    = "0"
  )");
}

TEST(Keys, AreDroppedWhenThereIsNoRoomAndAreNotCutForOtherNodes) {
  Scenario game;
  // Fills the slots from 2 to 32. The remaining skeleton keys keep slot 1, so the new key has
  // nowhere to go.
  for (int slot = 2; slot <= 32; ++slot) game.play(concat("put main:", slot, " default:dirt"));
  game.play(R"(
    set 1,0,0 doors:trapdoor
    set 2,0,0 doors:trapdoor_steel
    meta 2,0,0 doors_owner singleplayer
    hold keys:skeleton_key 3
    use
    use 1,0,0
    use 2,0,0
    inv 1
    = "keys:skeleton_key 2"
  )");
  EXPECT_THAT(game.ask("objects 1 item"), testing::StartsWith("keys:key "));
}

}  // namespace
}  // namespace keldra
