/*
 * Types the server commands as admin and ann and checks both the replies and what they leave
 * behind in the world. Lines without a slash, such as set, move and step, prepare the scene or let
 * time pass, and a line starting with an equals sign gives the value expected from the question
 * before it. Each test starts with a new server, but within a test state carries over, so the
 * order of lines matters. Rights are granted just before they are needed, which lets the refusal
 * be checked first.
 */
#include "tests/game/small_game.h"

namespace keldra {
namespace {

// Coordinates may be separated by spaces or commas, and ~ counts from the position of the player
// who is moved: admin stands at 0,0,0, so "1 ~2, ~" gives 1,2,0, while ann at x = 10 goes to 11
// with ~1. Moving to a player picks a free place beside her, here x = 9 because a block fills x =
// 11. Text that does not read as coordinates, such as 1..,2,3, is taken for a player's name.
TEST(Commands, Teleport) {
  SmallServer().play(R"(
    join ann
    move 10,0,0
    set 11,0,0 test:block
    as admin
    /grantme teleport
    /teleport 1 ~2, ~
    [admin] Teleporting admin to (1.0,2.0,0.0).
    /teleport 0,31008,0
    [admin] Cannot teleport out of map bounds!
    /teleport ann
    [admin] Teleporting admin to ann at (9.0,0.0,0.0).
    /teleport admin
    [admin] One does not teleport to oneself.
    /teleport bob 1,2,3
    [admin] Cannot get player with name bob.
    /teleport ann 1,2,3
    [admin] You don't have permission to teleport other players (missing privilege: bring).
    /grantme bring
    /teleport ann ~1,2,3
    [admin] Teleporting ann to (11.0,2.0,3.0).
    /teleport ann 1..,2,3
    [admin] Cannot get target player with name 1..,2,3.
    /teleport a b c
    [admin] -!- Invalid command usage.
  )");
}

// Without -n a setting must exist already. Once motd does, the -n inside its new value is plain
// text: the value is kept whole and no setting called "to" appears. Secure names and names with an
// equals sign are refused even with -n.
TEST(Commands, Set) {
  SmallServer().play(R"(
    /set motd
    [admin] motd = <not set>
    /set motd use -n to create
    [admin] Failed. Use '/set -n <name> <value>' to create a new setting.
    /set -n motd hello
    [admin] motd = hello
    /set motd use -n to create
    setting motd
    = "use -n to create"
    setting to
    = null
    /set -n secure.x 1
    [admin] Failed. Cannot modify secure settings. Edit the settings file manually.
    /set -n a=b 1
    [admin] Invalid parameters (see /help set).
  )");
}

TEST(Commands, Time) {
  SmallServer game;
  game.play(R"(
    /time 6000
    [admin] You don't have permission to run this command (missing privilege: settime).
    /grantme settime
    /time 24:00
    [admin] Invalid hour (must be between 0 and 23 inclusive).
    /time ~1:60
    [admin] Invalid minute (must be between 0 and 59 inclusive).
    /time nan
    [admin] Invalid time (must be between 0 and 24000).
  )");
  // After ~ the hour is not held to 23, so an overflowing number has to be caught in the resulting
  // time.
  EXPECT_THAT(game.run(concat("/time ~", std::string(400, '9'), ":00")),
              testing::ElementsAre(testing::HasSubstr("Invalid time")));
  // The cases build on each other, so their order counts. Times wrap around the day of 24000, with
  // 1000 to the hour: 30000 becomes 6:00. The minus sign applies to the hour alone, so -12:31 is
  // 12 hours back and 31 minutes on, which is 12:31. From there ~25:00 leads to 13:31, and ~-14:00
  // to 29 minutes before midnight.
  const std::pair<const char*, const char*> changes[] = {{"24000", "0:00"},   {"30000", "6:00"},   {"~1000", "7:00"},
                                                         {"-12:31", "12:31"}, {"~25:00", "13:31"}, {"~-14:00", "23:31"},
                                                         {"-1000", "23:00"}};
  for (const auto& [param, time] : changes) {
    game.run(concat("/time ", param));
    EXPECT_THAT(game.run("/time"), testing::ElementsAre(concat("[admin] Current time is ", time, ".")));
  }
}

TEST(Commands, Areas) {
  SmallServer game;
  // Map blocks are 16 nodes wide, so x from 1000 to 1016 touches the blocks 62 and 63, while y and
  // z stay within one block each. That makes the 2 blocks reported below.
  game.play(R"(
    /emergeblocks (1000,0,0) (1016,~,~15)
    [admin] Started emerge of area ranging from (1000.0,0.0,0.0) to (1016.0,0.0,15.0).
  )");
  // Emerging goes on in later steps, so its report needs time to pass. The report ends in a
  // duration, which is why just its start is compared.
  EXPECT_THAT(game.run("step 3"), testing::ElementsAre(testing::StartsWith("[admin] Finished emerging 2 blocks in ")));
  // A single number after here is a radius around the player; nan and inf are refused as such,
  // whereas 30000 is read and fails in loading. After leave, admin can still type but has no
  // position.
  game.play(R"(
    set 1,1,1 test:block
    /deleteblocks here 1
    [admin] Successfully cleared area ranging from (-1.0,-1.0,-1.0) to (1.0,1.0,1.0).
    step 0.1
    node 1,1,1 name
    = "air"
    /fixlight here nan
    [admin] Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)
    /deleteblocks here inf
    [admin] Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)
    /emergeblocks here 30000
    [admin] Failed to load one or more blocks in area.
    leave
    /fixlight here
    [admin] Unable to get position of player admin.
  )");
}

// A delay must be finite. The value -1 calls off the shutdown planned two seconds ahead, and three
// seconds later its message must not have appeared. Without a delay the notice comes at once.
TEST(Commands, Shutdown) {
  SmallServer game;
  game.play(R"(
    /shutdown inf
    [admin] -!- Invalid command usage.
    /shutdown nan -r
    [admin] -!- Invalid command usage.
    /shutdown 2 -r back soon
    /shutdown -1
  )");
  EXPECT_THAT(game.run("step 3"), testing::Each(testing::Not(testing::HasSubstr("back soon"))));
  game.play(R"(
    /shutdown good night
    [admin] *** Server shutting down (operator request).
  )");
}

TEST(Commands, Rollback) {
  SmallServer().play(R"(
    /grantme rollback
    /rollback admin
    [admin] Rollback functions are disabled.
  )");
  SmallServer game({.settings = {{"enable_rollback_recording", "true"}}});
  // The check waits for a punch and looks around the punched node: with range 1, a punch at 3,0,0
  // finds the dig at 2,0,0. The nodes placed by set lines are not in the answer.
  game.play(R"(
    /grantme rollback
    set 2,0,0 test:block
    dig 2,0,0
    /rollback_check 1 5 101
    [admin] That limit is too high!
    /rollback_check 1 inf 7
    [admin] Punch a node (range=1, seconds=inf, limit=7).
    set 3,0,0 test:block
  )");
  EXPECT_THAT(game.run("punch 3,0,0"),
              testing::ElementsAre("[admin] Checking (3,0,0) ...",
                                   testing::StartsWith("[admin] (2,0,0) player:admin test:block -> air ")));
  // One punch uses up the check, so the next has no answer.
  EXPECT_THAT(game.run("punch 3,0,0"), testing::IsEmpty());
  // The leading colon lets an actor be given in full, as player:admin. An infinite time is
  // accepted here, unlike in /shutdown, and the dug block comes back.
  game.play(R"(
    /rollback :player:admin inf
    [admin] Reverting actions of player:admin since inf seconds.
    [admin] Reverting actions succeeded.
    node 2,0,0 name
    = "test:block"
  )");
}

TEST(Commands, Items) {
  // The count of 70000 is cut to 65535, the largest a stack can have. Even that does not fit, so
  // ann's inventory is left full and the sand finds no room until it is cleared.
  SmallServer game;
  // The entity appears one node above the place asked for: admin is at height 0, ~5 gives 5, and
  // the object is at 6.
  game.play(R"(
    join ann
    /clearinv admin
    [ann] You don't have permission to clear another player's inventory (missing privilege: server).
    as admin
    /grantme give
    /giveme ignore
    [admin] Giving 'ignore' is not allowed.
    /giveme never:heard_of_it
    [admin] Cannot give an unknown item.
    /giveme test:ice 0
    [admin] Cannot give an empty item.
    /give ann test:ice 70000
    [ann] test:ice 65535 partially added to inventory.
    [admin] test:ice 65535 partially added to inventory of ann.
    /give ann test:sand
    [admin] test:sand could not be added to inventory of ann.
    /clearinv ann
    [ann] admin cleared your inventory.
    /giveme test:pick 1 500
    /pulverize
    [admin] An item was pulverized.
    /spawnentity __builtin:item 40000,0,0
    [admin] __builtin:item failed to spawn.
    /spawnentity __builtin:item ~ ~5 ~
    [admin] __builtin:item spawned.
    objects 1 pos
    = [0,6,0]
    /clearobjects
    [ann] *** Cleared all objects.
    objects
    = []
  )");
  // Asking for an unknown item must not enter its typed name among the known names.
  EXPECT_FALSE(Name::find("never:heard_of_it"));
}

// A message keeps its inner spaces. The join after the ban is turned away, so admin goes on typing
// and can lift the ban by name, after which the list is empty.
TEST(Commands, Players) {
  SmallServer().play(R"(
    join ann
    /msg admin two  words
    [admin] DM from ann: two  words
    [ann] Message sent.
    /msg bob hello
    [ann] The player bob is not online.
    as admin
    /kill ann
    [admin] ann has been killed.
    /kill ann
    [admin] ann is already dead.
    /kick ann go away
    [ann] disconnected: Kicked: go away
    [admin] *** ann left the game.
    /kick ann
    [admin] Failed to kick player ann.
    join ann
    as admin
    /ban ann
    join ann
    /unban ann
    [admin] Unbanned ann.
    /ban
    [admin] The ban list is empty.
  )");
}

}  // namespace
}  // namespace keldra
