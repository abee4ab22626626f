/*
 * Lights flames in small scenes and checks how they burn, spread, sound and go out. The scripts
 * step the clock in fixed slices, because burning and the players' fire sound both depend on time
 * passing. Reading the sounds also empties their record, so a sound's number counts from the last
 * reading.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Fire, BurnsAWoodenHutDownAndGoesOut) {
  Scenario game;
  // The flame starts on the roof, at height 3. The counted box is 5 by 5 by 5 nodes, so 125 of air
  // means that neither wood nor flame is left.
  game.play(R"(
    set 2,0,2 4,2,4 default:wood
    set 3,0,3 3,1,3 air
    hold fire:flint_and_steel
    use 3,2,3
    node 3,3,3 name
    = "fire:basic_flame"
    step 1800 1
    count 1,-1,1 5,3,5
    = {"air": 125}
  )");
}

TEST(Fire, SpreadsAsTheSettingsSay) {
  // Without settings fire spreads in single player but not on a server. disable_fire decides when
  // it is given, and enable_fire overrides it.
  const struct {
    TextMap<std::string> settings;
    bool server;
    bool spreads;
  } cases[] = {
      {{}, false, true},
      {{}, true, false},
      {{{"disable_fire", "true"}}, false, false},
      {{{"disable_fire", "false"}}, true, true},
      {{{"disable_fire", "true"}, {"enable_fire", "true"}}, true, true},
  };
  for (const auto& [settings, server, spreads] : cases) {
    Scenario game({.settings = settings, .server = server});
    EXPECT_EQ(game.ask("list abms").find("Ignite flame") != std::string::npos, spreads);
  }
}

TEST(Fire, FlintAndSteelRespectsProtectionOfBothPositionsWithoutWear) {
  Scenario game;
  game.play(R"(
    set 2,0,0 3,0,0 default:wood
    protect 2,0,0 2,0,0 bob
    protect 3,1,0 3,1,0 bob
    hold fire:flint_and_steel
    use 2,0,0
    [singleplayer] This area is protected
    use 3,0,0
    [singleplayer] This area is protected
    count 2,1,0 3,1,0
    = {"air": 2}
    inv 1
    = "fire:flint_and_steel"
  )");
  // These 65 uses point at nothing and still wear the tool, which breaks on the 66th. The two
  // refused uses above didn't count.
  for (int use = 1; use < 66; ++use) game.run("use");
  EXPECT_NE(game.ask("inv 1"), "");
  game.play(R"(
    effects sounds 1 name
    = "fire_flint_and_steel"
    use
    inv 1
    = ""
    effects sounds 2 name
    = "default_tool_breaks"
  )");
}

TEST(Fire, ACoalBlockCarriesAPermanentFlameThatPlayersHear) {
  Scenario game;
  // The first sound is the lighting, the second the burning flame. The flame outlasts 100 seconds
  // but goes as soon as the coal block under it does.
  game.play(R"(
    set 2,0,0 default:coalblock
    hold fire:flint_and_steel
    use 2,0,0
    step 3.5 0.5
    effects sounds 2
    = {"name": "fire_fire", "gain": 0.0675, "pos": [2,1,0]}
    step 100 1
    node 2,1,0 name
    = "fire:permanent_flame"
    set 2,0,0 air
    node 2,1,0 name
    = "air"
  )");
}

TEST(Fire, RenewsThePlayersSoundEveryThreeSecondsWithOneSearch) {
  Scenario game;
  game.play(R"(
    set 2,0,0 fire:permanent_flame
    step 2.75 0.25
  )");
  EXPECT_EQ(map_uses(game, [&] { game.run("step 0.5 0.25"); }).searches, 1);
  // The steps add up to 2.75 + 0.5 + 6 = 9.25 seconds, so the sound is started at 3, 6 and 9
  // seconds: three times.
  game.run("step 6 0.25");
  const auto sounds = nlohmann::json::parse(game.ask("effects sounds"));
  EXPECT_EQ(std::ranges::count_if(sounds, [](const auto& sound) { return sound.at("name") == "fire_fire"; }), 3);
}

TEST(Fire, HissesUnderWaterButNotUnderLava) {
  Scenario game;
  game.play(R"(
    set 2,0,0 3,0,0 fire:permanent_flame
    flood 2,0,0 default:lava_flowing
    flood 3,0,0 default:water_flowing
    effects sounds
    = [{"name": "fire_extinguish_flame", "gain": 0.15, "pos": [3,0,0]}]
  )");
}

}  // namespace
}  // namespace keldra
