/*
 * Plays small farm scenes through Scenario's script commands and checks the nodes, timers and
 * inventory they leave. The scenes follow a crop's path: a hoe makes soil, a seed is sown on it,
 * node timers raise the crop, and its harvest is crafted or cooked. Soil changes as time is
 * stepped, so the layouts place water, roofs and cover at chosen distances. Registration by
 * another mod is tested from inside a test mod's callback.
 */
#include "mods/farming/farming.h"

#include <gmock/gmock.h>

#include "tests/support/error_of.h"
#include "tests/support/probes.h"

namespace keldra {
namespace {

/// Noon for good.
const TextMap<std::string> daylight = {{"time_speed", "0"}};

TEST(Hoes, TillBareGroundOfTheRightKindOnly) {
  const TextMap<std::string> tilled = {
      {"default:dirt_with_grass", "farming:soil"},
      {"default:dry_dirt_with_dry_grass", "farming:dry_soil"},
      {"default:desert_sand", "farming:desert_sand_soil"},
      {"default:dirt_with_snow", "default:dirt_with_snow"},
      {"farming:soil_wet", "farming:soil_wet"},
  };
  Scenario game;
  for (const auto& [ground, result] : tilled) {
    game.play(concat("set 1,0,0 ", ground, "\nhold farming:hoe_steel\nuse 1,0,0 0,0,0"));
    EXPECT_EQ(game.ask("node 1,0,0 name"), result);
    // Ground that stays as it was must cost no wear. An unworn hoe reads back as its bare name,
    // while a worn one has more text after it.
    EXPECT_EQ(game.ask("inv 1") == "farming:hoe_steel", ground == result);
  }
  // Each dirt node is blocked in its own way: grass stands on the first, the second is protected,
  // and the air above the third is protected. The last use points at nothing.
  game.play(R"(
    set 1,0,0 3,0,0 default:dirt
    set 1,1,0 default:grass_1
    protect 2,0,0 2,0,0 bob
    protect 3,1,0 3,1,0 bob
    use 1,0,0
    use 2,0,0
    use 3,0,0
    use
    count 1,0,0 3,0,0
    = {"default:dirt": 3}
  )");
}

TEST(Hoes, AWoodenOneBreaksAudiblyOnItsThirtiethUse) {
  Scenario game;
  game.play("hold farming:hoe_wood\nset 1,0,0 30,0,0 default:dirt");
  for (int x = 1; x < 30; ++x) game.play(concat("use ", x, ",0,0"));
  // Empties the record of effects left by the 29 uses before, so that the breaking is the second
  // sound of the thirtieth use.
  game.ask("effects");
  game.play(R"(
    use 30,0,0
    effects sounds 2
    = {"name": "default_tool_breaks", "gain": 0.5, "pos": [30, 1, 0]}
    inv 1
    = ""
  )");
}

TEST(Seeds, AreSownOnTheTopOfFarmlandOnly) {
  Scenario game;
  // One seed of nine is sown, on the first soil, where it replaces the grass. The others fail
  // because of stone on top, protection of the space above, a click on the side of the soil, and
  // plain dirt.
  game.play(R"(
    set 1,0,0 4,0,0 farming:soil
    set 5,0,0 default:dirt
    set 1,1,0 default:grass_1
    set 2,1,0 default:stone
    protect 3,1,0 3,1,0 bob
    hold farming:seed_wheat 9
    place 1,0,0
    place 2,0,0
    place 3,0,0
    place 4,0,0 4,0,1
    place 5,0,0
    inv 1
    = "farming:seed_wheat 8"
  )");
  EXPECT_EQ(node_at(game, "1,1,0"), "farming:seed_wheat 1");
  EXPECT_THAT(game.ask_number("node 1,1,0 timer"), testing::AllOf(testing::Ge(166), testing::Le(286)));
  EXPECT_THAT(game.take_log(), testing::Contains("ACTION: singleplayer places node farming:seed_wheat at (1,1,0)"));
}

TEST(Crops, RipenBesideWaterInDaylightOnSoilThatSuitsThem) {
  Scenario game({.settings = daylight});
  // The water lies close to the soil at 1,0,0 and at 0,0,3, but the stone roof shades the latter.
  // The soil at x 9 is too far away to be wetted. Wheat and cotton share the same desert sand,
  // which suits just the cotton.
  game.play(R"(
    set 0,0,1 default:water_source
    set 1,0,0 farming:soil
    set 2,0,0 3,0,0 farming:desert_sand_soil
    set 9,0,0 farming:soil
    set 0,0,3 farming:soil
    set -3,2,1 3,2,6 default:stone
    hold farming:seed_wheat 9
    place 1,0,0
    place 2,0,0
    place 9,0,0
    place 0,0,3
    hold farming:seed_cotton
    place 3,0,0
    step 3000 10
    node 2,1,0 timer
    = null
    node 1,1,0 timer
    = null
  )");
  EXPECT_EQ(node_at(game, "1,1,0"), "farming:wheat_8 3");
  EXPECT_EQ(node_at(game, "3,1,0"), "farming:cotton_8 0");
  EXPECT_EQ(node_at(game, "2,1,0"), "farming:seed_wheat 1") << "in sand";
  EXPECT_EQ(node_at(game, "9,1,0"), "farming:wheat_1 3") << "far from water";
  EXPECT_EQ(node_at(game, "0,1,3"), "farming:wheat_1 3") << "in the shade";
  // A crop that lacks water keeps a timer of at most 80 seconds to try again, whereas the seed in
  // unsuitable sand has stopped for good with a null timer.
  EXPECT_LE(game.ask_number("node 9,1,0 timer"), 80);

  game.play("dig 1,1,0");
  EXPECT_THAT(game.ask("inv 1"), testing::MatchesRegex("farming:wheat( 2)?"));
  EXPECT_THAT(game.ask("inv 2"), testing::MatchesRegex("farming:seed_wheat( 2)?"));
}

TEST(Farmland, IsWettedByWaterAndOtherwiseTurnsBackIntoGround) {
  Scenario game;
  // Water reaches three nodes sideways and up: the soil at 3,0,3 is wetted, the one at x 4 dries
  // out and turns to dirt. Stone on top turns soil into dirt even beside water. A seed on top lets
  // wet soil dry but keeps it farmland. The 900 seconds pass in 60 steps of 15, enough for more
  // than one change in a row.
  game.play(R"(
    set 0,-3,0 default:water_flowing
    set 3,0,3 farming:soil
    set 4,0,3 farming:dry_soil_wet
    set 1,0,1 farming:soil_wet
    set 1,1,1 default:stone
    set 9,0,0 farming:soil_wet
    set 9,1,0 farming:seed_wheat 1
    set 400,0,8 farming:soil_wet
    step 900 15
    node 3,0,3 name
    = "farming:soil_wet"
    node 4,0,3 name
    = "default:dry_dirt"
    node 1,0,1 name
    = "default:dirt"
    node 9,0,0 name
    = "farming:soil"
    # It lies beside what is not loaded.
    node 400,0,8 name
    = "farming:soil_wet"
  )");
}

TEST(Crops, OfOlderWorldsGetATimerUnlessTheyAreRipe) {
  // Farming is left out at first, so the crops lie in the world as unregistered nodes with no
  // timer. The restart brings the mod in, which must start a timer for stage 7 and leave the ripe
  // stage 8 alone.
  Scenario game({.without = {"farming"}});
  game.play("set 1,0,0 :farming:cotton_7\nset 2,0,0 :farming:cotton_8");
  game.restart_without({});
  EXPECT_THAT(game.ask_number("node 1,0,0 timer"), testing::AllOf(testing::Ge(40), testing::Le(80)));
  EXPECT_EQ(game.ask("node 2,0,0 timer"), "null");
}

TEST(Farming, OtherModsRegisterCropsAndHoesUnderAnyPrefix) {
  Scenario game({.test_mod = [](Core& core) {
    auto& farming = mod_of<farming::Farming>(core, "farming");
    // An empty definition is turned down with an empty result, while a name without a prefix
    // raises an error.
    EXPECT_FALSE(farming.register_plant("herbs:sage", {}));
    EXPECT_NE(error_of([&] { farming.register_plant("sage", {.steps = 1}); }), "");
    EXPECT_EQ(farming.register_plant("herbs:mint", {.steps = 1, .fertility = {"soil"}})->seed, "herbs:seed_mint");
    farming.register_hoe("herbs:hoe", {.material = "default:flint"});
  }});
  const ItemStack stick = "default:stick";
  // The grid is two columns wide, so the flint fills the top row and the sticks stand below it in
  // the right column.
  EXPECT_EQ(crafted(game, 2, {"default:flint", "default:flint", {}, stick, {}, stick}), "herbs:hoe");
  // Two steps of 143 seconds add up to 286, the longest seed timer accepted in the sowing test, so
  // the mint must have sprouted. With a single step it is ripe at once and keeps no timer.
  game.play(R"(
    item herbs:mint description
    = "Mint"
    item herbs:mint_1 drop items 1 rarity
    = 1
    set 1,0,0 farming:soil
    hold herbs:seed_mint
    place 1,0,0
    step 286 143
    node 1,1,0 name
    = "herbs:mint_1"
    node 1,1,0 timer
    = null
  )");
}

TEST(Farming, LeadsFromGrassToBreadAndStraw) {
  Scenario game;
  TextMap<int> drops;
  for (int dig = 0; dig < 500; ++dig) {
    for (const ItemStack& drop : game.core().get_node_drops({"default:grass_4"}, Name())) ++drops[drop.to_string()];
  }
  // One dig in five should give a seed, so 100 in 500. The standard deviation is about 9, which
  // makes a miss by more than 30 very rare.
  EXPECT_NEAR(drops["farming:seed_wheat"], 100, 30);
  // The sum is exact because a dig gives either a seed or the grass itself, never both or neither.
  EXPECT_EQ(drops["farming:seed_wheat"] + drops["default:grass_1"], 500);

  EXPECT_EQ(crafted(game, 3, ItemList(4, "farming:wheat")), "farming:flour");
  EXPECT_EQ(cooked(game, "farming:flour"), "farming:bread");
  EXPECT_EQ(crafted(game, 3, ItemList(9, "farming:wheat")), "farming:straw 3");
  EXPECT_EQ(crafted(game, 2, ItemList(4, "farming:cotton")), "wool:white");
}

}  // namespace
}  // namespace keldra
