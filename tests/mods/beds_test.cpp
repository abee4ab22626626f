/*
 * Plays scripts against a running game to check placing, digging and turning beds, sleeping
 * through the night, and the respawn positions kept in the world folder. In a script a line with
 * "=" gives the answer expected from the query before it, and a line with a name in brackets gives
 * an expected chat message. Sleeping needs night, so tests set the time before anyone lies down.
 * Where saved positions matter, restart() makes the game read its files again.
 */
#include "mods/beds/beds.h"

#include <gmock/gmock.h>

#include "runtime/files.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A bed with its foot end at x,1,0 and its head end at x,1,1.
void place_bed(Scenario& game, int x) {
  // The bed goes on top of the stone, and the look along +z decides that the head end lies at z =
  // 1.
  game.play(fmt::format("set {0},0,0 default:stone\nlook 0,0,1\nhold beds:bed\nplace {0},0,0", x));
}

void set_time(Scenario& game, double time) { game.core().server.set_timeofday(time); }

std::optional<std::string> spawns_file(const Scenario& game) { return read_file(game.world_path() / "beds_spawns"); }

// The first three beds are refused because of their head end: stone at x = 1, bob's protection at
// x = 3, and x = 101 beyond the limit of 100. Grass gives way, so the last bed takes its place at
// y = 0 instead of standing above it. Digging the head removes both halves but returns a single
// item.
TEST(Beds, NeedRoomForBothHalves) {
  Scenario game({.settings = {{"mapgen_limit", "100"}}, .server = true});
  game.play(R"(
    join ann
    hold beds:bed
    look 1,0,0
    set 0,0,0 8,0,0 default:stone
    set 1,1,0 default:stone
    protect 3,1,0 3,1,0 bob
    place 0,0,0
    place 2,0,0
    move 100,0,0
    place 100,0,0
    count 0,1,0 100,1,0 beds:bed_bottom
    = null
    set 5,0,0 default:grass_1
    set 6,0,0 air
    place 5,0,0
    node 5,0,0 name
    = "beds:bed_bottom"
    node 6,0,0 param2
    = 1
    inv 1
    = ""
    dig 6,0,0
    inv 1
    = "beds:bed_bottom"
    count 5,0,0 6,0,0
    = {"air":2}
  )");
}

TEST(Beds, ALoneHalfTakesNothingElseAlong) {
  Scenario game;
  place_bed(game, 5);
  place_bed(game, 7);
  // Puts a chest where the head of the first bed was, leaving its foot alone. Digging that foot
  // must spare the chest, while the second bed goes as a whole: five of the six nodes become air.
  game.core().map.swap_node({5, 1, 1}, {"default:chest"});
  game.play(R"(
    dig 5,1,0
    dig 7,1,0
    count 5,1,0 7,1,1
    = {"air":5,"default:chest":1}
  )");
}

TEST(Beds, ASleeperSkipsTheNightAndRespawnsAtTheBedUntilItIsDug) {
  Scenario game;
  place_bed(game, 5);
  game.play("place 5,1,0\n[singleplayer] You can only sleep at night.");
  set_time(game, 0.805);
  // The sleeper's attempts to dig the bed must fail, or the later respawn there could not work.
  // The night is skipped between 1.5 and 2.05 seconds after lying down. The player then returns to
  // the old position and gets speed and view back.
  game.play(R"(
    place 5,1,0
    player pos
    = [5,1.07,0.5]
    player physics speed
    = 0
    player hud_flags wielditem
    = false
    dig 5,1,0
    dig 5,1,1
    step 1.5
    player animation
    = {"frames":[162,166],"speed":0}
    step 0.55
    player pos
    = [0,0,0]
    player physics speed
    = 1
    player form
    = null
  )");
  // The tolerance leaves room for the clock to run on after the skip.
  EXPECT_NEAR(game.ask_number("time"), 0.23, 0.001);
  EXPECT_EQ(spawns_file(game), "5.0 1.1 0.5 singleplayer\n");

  // After the restart the respawn position can come only from the file. Digging the bed must then
  // remove the entry and leave the file empty.
  game.restart();
  game.play(R"(
    hp 0
    respawn
    player pos
    = [5,1.1,0.5]
    dig 5,1,0
  )");
  EXPECT_EQ(spawns_file(game), "");
}

TEST(Beds, TurnAsAPairAndKeepTheRespawnPosition) {
  Scenario game({.world_files = {{"beds_spawns", "5.0 1.1 0.4 ann\n"}}});
  place_bed(game, 5);
  // The first use turns the head from +z to +x, giving param2 1. The second would turn it to -z,
  // where the stone is, so nothing moves. The sneaking turn is refused too. Ann's odd 0.4 shows
  // that the saved position is not recalculated.
  game.play(R"(
    set 5,1,-1 default:stone
    hold screwdriver:screwdriver
    use 5,1,0
    use 5,1,0
    keys sneak
    place 5,1,0
    node 5,1,0 param2
    = 1
    node 6,1,0 name
    = "beds:bed_top"
    node 5,1,1 name
    = "air"
  )");
  EXPECT_EQ(spawns_file(game), "5.0 1.1 0.4 ann\n");
}

TEST(Beds, AMajorityMayForceTheSkip) {
  Scenario game({.server = true});
  set_time(game, 0);
  game.play("join dan\njoin cy\njoin bob\njoin ann");
  for (const int x : {2, 4, 6}) place_bed(game, x);
  // Two sleepers of four are not more than half, so the button is missing and a force sent anyway
  // is ignored. With cy it is three of four, and the same field works even when it arrives
  // together with quit.
  game.play(R"(
    place 2,1,0
    [ann] form beds_form
    as bob
    place 2,1,0
    [bob] This bed is already occupied!
    place 4,1,0
    submit beds_form force=
    time
    = 0
  )");
  EXPECT_THAT(game.ask("player form text"), HasSubstr("2 of 4 players are in bed"));
  EXPECT_THAT(game.ask("player form text"), Not(HasSubstr("Force night skip")));

  game.play("as cy\nplace 6,1,0");
  EXPECT_THAT(game.ask("player form text"), HasSubstr("Force night skip"));
  game.play(R"(
    submit beds_form force= quit=true
    time
    = 0.23
    as ann
    player pos
    = [0,0,0]
  )");
  EXPECT_THAT(game.ask("player form text"), HasSubstr("Good morning."));
}

TEST(Beds, DyingAndLeavingFreeTheBed) {
  Scenario game({.settings = {{"bones_mode", "keep"}}, .server = true});
  set_time(game, 0);
  game.play("join cy\njoin bob\njoin ann");
  place_bed(game, 2);
  // The same bed is used three times: death frees it for bob and leaving frees it for cy. Once ann
  // has left too, cy is the only player, so everybody is asleep and the night is skipped.
  game.play(R"(
    place 2,1,0
    hp 0
    player pos
    = [2,1.07,0.5]
    player physics gravity
    = 1
    as bob
    place 2,1,0
    leave
    as cy
    place 2,1,0
    as ann
    leave
    step 2.05
  )");
  EXPECT_NEAR(game.ask_number("time"), 0.23, 0.001);
}

TEST(Beds, SettingsTurnOffTheSkipAndTheRespawn) {
  Scenario game({.settings = {{"enable_bed_night_skip", "false"}, {"enable_bed_respawn", "false"}}});
  set_time(game, 0);
  place_bed(game, 2);
  // Three seconds is longer than a skip takes, so a speed still at 0 shows that the player was
  // left in bed.
  game.play(R"(
    place 2,1,0
    step 3
    player physics speed
    = 0
    hp 0
    respawn
    player pos
    = [0,0,0]
  )");
}

TEST(Beds, ReadTheSpawnFiles) {
  const std::string current = "1 2 3 ann lee\n";
  // A line that does not start with numbers ends the reading, so bob after "oops" is lost, and an
  // incomplete last line is dropped. Lines with a position but no name are passed over and reading
  // goes on. Names may contain spaces. A readable older file replaces the current entries
  // altogether, less those without a full position, while an unreadable one changes nothing.
  const struct {
    TextMap<std::string> files;
    PlayerPositions spawn;
  } cases[] = {
      {{{"beds_spawns", current + "oops\n4 5 6 bob\n"}}, {{"ann lee", {1, 2, 3}}}},
      {{{"beds_spawns", current + "4 5"}}, {{"ann lee", {1, 2, 3}}}},
      {{{"beds_spawns", "4 5 6\n" + current + "7 8 9 \n1 1 1 bob\n"}}, {{"ann lee", {1, 2, 3}}, {"bob", {1, 1, 1}}}},
      {{{"beds_spawns", current}, {"beds_player_spawns", "garbage"}}, {{"ann lee", {1, 2, 3}}}},
      {{{"beds_spawns", current}, {"beds_player_spawns", "return {bob = {x=4, y=5, z=6}, cy = {x=1}, dan = 7}"}},
       {{"bob", {4, 5, 6}}}},
  };
  for (const auto& [files, spawn] : cases) {
    Scenario game({.world_files = files});
    // The first start has already dealt with the older file, so the restart checks what was
    // written back and not only what was read.
    EXPECT_FALSE(exists(game.world_path() / "beds_player_spawns"));
    game.restart();
    EXPECT_EQ(game.core().globals.find<beds::Beds>("beds")->spawn, spawn);
  }
}

TEST(Beds, KeepTheOlderFileUntilItsEntriesAreWrittenAnew) {
  Scenario game;
  const std::filesystem::path older = game.world_path() / "beds_player_spawns";
  const std::filesystem::path current = game.world_path() / "beds_spawns";
  ASSERT_TRUE(write_file_safely(older, "return {bob = {x=4, y=5, z=6}}"));
  // Turns the path of the current file into a folder that is not empty, so writing it fails. The
  // older file is then the only copy of the entries and has to survive, or bob's position would be
  // lost.
  create_directories(current / "in_the_way");
  game.restart();
  EXPECT_THAT(game.take_log(), testing::Contains(testing::StartsWith("ERROR: Failed to write")));
  EXPECT_TRUE(exists(older));
  EXPECT_EQ(game.core().globals.find<beds::Beds>("beds")->spawn, (PlayerPositions{{"bob", {4, 5, 6}}}));

  remove_all(current);
  game.restart();
  EXPECT_FALSE(exists(older));
  EXPECT_EQ(spawns_file(game), "4.0 5.0 6.0 bob\n");
}

}  // namespace
}  // namespace keldra
