/*
 * Tests how nature and placed plants behave: growth, spreading grass, cooling lava, papyrus, kelp,
 * coral, fruit, torches and items that burn in lava. Block and loading actions are mostly looked
 * up in the registries by label or name and called directly, which takes chance and interval out
 * of the result. Plants and torches are driven through scripts in which a player places and digs,
 * and the remaining stack shows which attempts succeeded. Where chance is part of the behaviour,
 * the tests accept a range or repeat the attempt.
 */
#include "tests/mods/default/default_game.h"

namespace keldra::default_ {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Vector origin{0, 0, 0};

TEST(Nature, ActionsChangeANodeOnlyWhereTheirConditionsHold) {
  // Each action runs on the origin; the node to look at is `height` above it.
  const struct {
    // The label finds the action in registered_abms, so it has to match the registered text
    // exactly.
    const char* label;
    const char* scene;
    // Lets a case look at the spot where new growth would appear: a cactus of three nodes must
    // gain one at height 3, while one of four must have nothing at height 4.
    double height;
    // Cases for one action differ in little. Water at 3,-4,0 lies within three nodes of the soil
    // on each axis and lets papyrus grow; at 4,-1,0 it is too far away. A roof of stone keeps
    // grass from spreading to the dirt beneath it.
    const char* outcome;
  } cases[] = {
      {"Grow cactus", "set 0,-1,0 default:sand\nset 0,0,0 0,2,0 default:cactus", 3, "default:cactus"},
      {"Grow cactus", "set 0,-1,0 default:sand\nset 0,0,0 0,3,0 default:cactus", 4, "air"},
      {"Grow cactus", "set 0,-1,0 default:sand\nset 0,0,0 default:cactus 4", 1, "air"},
      {"Grow cactus", "set 0,-1,0 default:dirt\nset 0,0,0 default:cactus", 1, "air"},
      {"Grow papyrus", "set 0,-1,0 default:dirt\nset 0,0,0 default:papyrus\nset 3,-4,0 default:water_source", 1,
       "default:papyrus"},
      {"Grow papyrus", "set 0,-1,0 default:dirt\nset 0,0,0 default:papyrus\nset 4,-1,0 default:water_source", 1, "air"},
      {"Grow papyrus", "set 0,-1,0 default:sand\nset 0,0,0 default:papyrus\nset 1,-1,0 default:water_source", 1, "air"},
      {"Grass spread", "set 0,0,0 default:dirt\nset 1,1,1 default:dirt_with_snow", 0, "default:dirt_with_snow"},
      {"Grass spread", "set 0,0,0 default:dirt\nset 0,1,0 default:snow", 0, "default:dirt_with_snow"},
      {"Grass spread", "set 0,0,0 default:dirt\nset 0,1,0 default:fern_2", 0, "default:dirt_with_grass"},
      {"Grass spread", "set 0,0,0 default:dirt\nset 1,0,0 default:dirt_with_grass\nset -2,2,-2 2,2,2 default:stone", 0,
       "default:dirt"},
      {"Grass covered", "set 0,0,0 default:dirt_with_grass\nset 0,1,0 default:water_source", 0, "default:dirt"},
      {"Grass covered", "set 0,0,0 default:dirt_with_grass\nset 0,1,0 default:glass", 0, "default:dirt_with_grass"},
      {"Grass covered", "set 0,0,0 default:dirt_with_grass\nset 0,1,0 :gone:node", 0, "default:dirt_with_grass"},
      {"Grass covered", "set 0,0,0 default:dry_dirt_with_dry_grass\nset 0,1,0 default:stone", 0, "default:dry_dirt"},
      {"Moss growth", "set 0,0,0 default:cobble", 0, "default:mossycobble"},
      {"Moss growth", "set 0,0,0 :walls:cobble", 0, "walls:cobble"},
  };
  DefaultGame game;
  for (const auto& [label, scene, height, outcome] : cases) {
    // The game is shared by the cases, so the space around the origin is emptied first. It spans 4
    // nodes each way, enough for the farthest node that a scene sets.
    game.play(concat("set -4,-4,-4 4,4,4 air\n", scene));
    const Core& core = game.core();
    // Calls the action once, without the engine's own choice of nodes and neighbours, so what is
    // tested are the conditions inside the action.
    std::ranges::find(core.registered_abms, label, &AbmSpec::label)->action(origin, core.map.get_node(origin));
    EXPECT_EQ(game.name_at(origin.above(height)), outcome) << label << " after\n" << scene;
  }
}

// One water source touches lava on both sides. A lava source turns into obsidian and flowing lava
// into stone; with the setting off, both must be unchanged after the same minute.
TEST(Nature, LavaBesideWaterHardensUnlessThatIsTurnedOff) {
  for (const bool cools : {true, false}) {
    DefaultGame game({.settings = {{"enable_lavacooling", cools ? "true" : "false"}}});
    game.play(R"(
      set -1,5,0 default:lava_source
      set 0,5,0 default:water_source
      set 1,5,0 default:lava_flowing
      step 60 1
    )");
    EXPECT_EQ(game.name_at({-1, 5, 0}), cools ? "default:obsidian" : "default:lava_source");
    EXPECT_EQ(game.name_at({1, 5, 0}), cools ? "default:stone" : "default:lava_flowing");
  }
}

TEST(Nature, SnowWhitensOnlyGreenGrass) {
  DefaultGame game;
  game.play(R"(
    set 0,0,0 default:dirt_with_grass
    set 1,0,0 default:dirt_with_dry_grass
    set 0,1,0 1,1,0 default:snowblock
    count 0,0,0 1,0,0
    = {"default:dirt_with_snow": 1, "default:dirt_with_dry_grass": 1}
  )");
}

// The dig starts at height 1 and stops below the protected node at 11999, so heights 1 to 11998
// become air. The foot, the protected node and the one above it remain. A nested call for each
// node would go nearly 12,000 levels deep here.
TEST(Plants, APapyrusColumnOfAnyHeightFallsAtOneStrokeUpToProtection) {
  DefaultGame game;
  game.play(R"(
    set 0,0,0 0,12000,0 default:papyrus
    protect 0,11999,0 0,11999,0 ann
    dig 0,1,0
    count 0,0,0 0,12000,0
    = {"air": 11998, "default:papyrus": 3}
    inv 1
    = "default:papyrus 99"
  )");
}

// Each node of the column is dug from the `after_dig_node` of the one below it, so every node is gone
// before the first dig callback runs, and the callbacks run from the top down.
TEST(Plants, APapyrusColumnRunsItsDigCallbacksFromTheTopDown) {
  DefaultGame game;
  // Writing to the same log as the engine puts the callbacks and the digs into one sequence, whose
  // order can then be compared.
  game.core().register_on_dignode([&](Vector pos) { game.core().log.action("dug {}", pos_to_string(pos)); });
  game.play(R"(
    set 0,0,0 0,3,0 default:papyrus
    protect 0,3,0 0,3,0 ann
  )");
  // Drops the lines from the setup, so that the exact list below starts with the dig.
  game.take_log();
  game.play("dig 0,0,0");
  EXPECT_THAT(game.take_actions(),
              ElementsAre("ACTION: singleplayer digs default:papyrus at (0,0,0)",
                          "ACTION: singleplayer digs default:papyrus at (0,1,0)",
                          "ACTION: singleplayer digs default:papyrus at (0,2,0)",
                          "ACTION: singleplayer tried to dig default:papyrus at protected position (0,3,0)",
                          "ACTION: dug (0,2,0)", "ACTION: dug (0,1,0)", "ACTION: dug (0,0,0)"));
}

TEST(Plants, GrassIsPlacedInAnyStageAndDugAsTheFirst) {
  DefaultGame game;
  game.play("set 0,-1,0 default:stone\nhold default:fern_1 10");
  std::set<std::string> stages;
  // Should the three stages be equally likely, 30 rounds miss one of them less than twice in
  // 100,000 runs.
  for (int round = 0; round < 30; ++round) {
    // The count of 9 also checks the round before: unless digging gave back the first stage,
    // whichever one stood there, the stack would not have returned to 10.
    game.play("place 0,-1,0\ninv 1\n= \"default:fern_1 9\"");
    stages.insert(game.name_at(origin));
    game.play("dig 0,0,0");
  }
  // The set is sorted, so the stages can be listed in order no matter when they first appeared.
  EXPECT_THAT(stages, ElementsAre("default:fern_1", "default:fern_2", "default:fern_3"));
  // A refused placement must not use up an item.
  game.play(R"(
    protect 0,0,0 0,0,0 ann
    place 0,-1,0
    inv 1
    = "default:fern_1 10"
  )");
}

// Each column but the first fails for one reason: desert sand, a protected node 4 above the sand,
// and water only 3 deep. One plant is therefore used, and 4 of 5 remain.
TEST(Plants, KelpNeedsSandUnderDeepWater) {
  DefaultGame game;
  game.play(R"(
    set 0,-1,0 default:stone
    set 0,0,0 3,0,0 default:sand
    set 1,0,0 default:desert_sand
    set 0,1,0 2,6,0 default:river_water_source
    set 3,1,0 3,3,0 default:water_source
    protect 2,4,0 2,6,0 ann
    hold default:sand_with_kelp 5
    place 0,0,0
    place 1,0,0
    place 2,0,0
    [singleplayer] Node is protected
    place 3,0,0
    inv 1
    = "default:sand_with_kelp 4"
  )");
  // For a rooted plant param2 holds 16 for each node of height, so these values stand for 4, 5 and
  // 6 nodes.
  EXPECT_THAT(game.ask_number("node 0,0,0 param2"), AnyOf(64, 80, 96));
  game.play(R"(
    dig 0,0,0
    node 0,0,0 name
    = "default:sand"
    inv 1
    = "default:sand_with_kelp 5"
  )");
}

// Fresh water over the second skeleton and protection over the third both refuse the coral, so one
// of three is used. Digging it has to leave the skeleton in place.
TEST(Plants, CoralNeedsASkeletonInSeaWater) {
  DefaultGame game;
  game.play(R"(
    set 0,0,0 2,0,0 default:coral_skeleton
    set 0,1,0 2,1,0 default:water_source
    set 1,1,0 default:river_water_source
    protect 2,1,0 2,1,0 ann
    hold default:coral_pink 3
    place 0,0,0
    place 1,0,0
    place 2,0,0
    inv 1
    = "default:coral_pink 2"
    node 0,0,0 name
    = "default:coral_pink"
    dig 0,0,0
    count 0,0,0 2,0,0
    = {"default:coral_skeleton": 3}
  )");
  EXPECT_THAT(game.take_log(),
              Contains("ACTION: singleplayer tried to place default:coral_pink at protected position (2,0,0)"));
}

TEST(Plants, PickedFruitGrowsBackInTheLight) {
  DefaultGame game;
  for (const std::string fruit : {"default:apple", "default:blueberry_bush_leaves_with_berries"}) {
    // The leaves stand diagonally above the fruit, which is near enough for an apple to count as
    // being on its tree.
    game.play(concat("set 1,1,0 default:leaves\nset 0,0,0 ", fruit, "\ndig 0,0,0"));
    EXPECT_THAT(game.ask_number("node 0,0,0 timer"), is_between(300, 1500));
    // At midnight the timer must not bring the fruit back but start again with 200 seconds; at
    // noon the same call restores it.
    game.core().server.set_timeofday(0);
    game.expire_timer(origin);
    EXPECT_EQ(game.ask_number("node 0,0,0 timer"), 200);
    game.core().server.set_timeofday(0.5);
    game.expire_timer(origin);
    EXPECT_EQ(game.name_at(origin), fruit);
  }
}

// An apple that a player placed leaves plain air when dug, not a mark that would regrow. A mark
// without apple leaves nearby disappears when its timer runs out, and the aspen leaves below do
// not count.
TEST(Plants, NoAppleGrowsBackWhereItWasPlacedOrHasNoTree) {
  DefaultGame game;
  game.play(R"(
    set 0,-1,0 default:aspen_leaves
    hold default:apple
    place 0,-1,0
    dig 0,0,0
    node 0,0,0 name
    = "air"
    set 0,0,0 default:apple_mark
  )");
  game.expire_timer(origin);
  EXPECT_EQ(game.name_at(origin), "air");
}

// Top, underside and side of the stone give three different nodes. On the side, param2 of 3 is the
// wall-mounted direction towards -x, where the stone is. The protected face and the chest, which
// opens instead, use up no torch, so 2 of 5 remain.
TEST(Torch, TakesTheFormOfTheFaceThatItIsPutOn) {
  DefaultGame game;
  game.play(R"(
    set 0,5,0 default:stone
    hold default:torch 5
    place 0,5,0 0,6,0
    place 0,5,0 0,4,0
    place 0,5,0 1,5,0
    count 0,4,0 1,6,0
    = {"air": 2, "default:stone": 1, "default:torch": 1, "default:torch_ceiling": 1, "default:torch_wall": 1}
    node 1,5,0 param2
    = 3
    protect 0,5,1 0,5,1 ann
    place 0,5,0 0,5,1
    set 3,0,0 default:chest
    place 3,0,0
    node 3,0,0 name
    = "default:chest_open"
    inv 1
    = "default:torch 2"
  )");
}

TEST(Torch, IsWashedAwayAndHissesExceptInLava) {
  DefaultGame game;
  // Lava takes the first torch silently and water the second with a hiss. Both drop the plain
  // torch, although the wall form stood there.
  game.play("set 0,0,0 1,0,0 default:torch_wall\nflood 0,0,0 default:lava_flowing");
  EXPECT_THAT(game.take_sounds(), IsEmpty());
  game.play("flood 1,0,0 default:water_flowing");
  EXPECT_THAT(game.take_sounds(), ElementsAre("default_cool_lava"));
  EXPECT_THAT(game.dropped_items(), ElementsAre("default:torch", "default:torch"));
  EXPECT_EQ(game.name_at({1, 0, 0}), "default:water_flowing");
}

TEST(Torch, OfAnOlderWorldGetsItsForm) {
  DefaultGame game;
  game.play("set 0,0,0 :torches:wall 3");
  const Core& core = game.core();
  // The older node's param2 has to be carried over, as it holds the wall that the torch hangs on.
  std::ranges::find(core.registered_lbms, "default:3dtorch", &LbmSpec::name)->action(origin, core.map.get_node(origin));
  EXPECT_EQ(core.map.get_node(origin), (Node{.name = "default:torch_wall", .param2 = 3}));
}

TEST(DroppedItems, BurnInLavaTenSecondsAfterTheyWereLoaded) {
  DefaultGame game;
  game.play("set 0,-1,0 8,-1,0 default:stone\nset 0,0,0 4,0,0 default:lava_source");
  game.core().objects.add_item(origin, "default:pick_wood");
  game.core().objects.add_item({4, 0, 0}, "default:pick_steel");
  game.core().objects.add_item({8, 0, 0}, "default:stick");
  game.play("step 5\nreload\nstep 9.9");
  EXPECT_THAT(game.dropped_items(), Contains(StartsWith("default:pick_wood")));
  game.play("step 0.2");
  // The steel pick lies in lava too but does not burn, and the stick lies beyond the lava, which
  // ends at x = 4. One smoke sound therefore belongs to the one item that is gone.
  EXPECT_THAT(game.dropped_items(), testing::UnorderedElementsAre("default:pick_steel", "default:stick"));
  EXPECT_THAT(game.take_sounds(), ElementsAre("default_item_smoke"));
}

}  // namespace
}  // namespace keldra::default_
