/*
 * Places nodes, takes away their support or punches them, and checks that they fall as entities
 * and end as nodes or as dropped items. The outcome depends on what occupies the landing place, on
 * protection and on the data that the entity carries. Further tests feed the entity old or broken
 * data, count the map reads of the check and compare the rotation of its picture.
 */
#include "builtin/game/falling/falling.h"

#include <numbers>

#include "builtin/game/falling/looks.h"
#include "tests/game/small_game.h"
#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Falling, AColumnFallsAndLandsWithItsMetadataAlsoAcrossARestart) {
  SmallGame game;
  // Digging the base sets the whole column moving at once: the five sand nodes and the base make 6
  // air. With the floor at -5 they come to rest from -4 to 0, and the note shows that the top node
  // is still on top.
  game.play(R"(
    set 3,-5,0 test:block
    set 3,0,0 test:block
    set 3,1,0 3,5,0 test:sand
    meta 3,5,0 note top
    dig 3,0,0
    count 3,0,0 3,5,0
    = {"air": 6}
    step 0.3
  )");
  // Restarts after 0.3 seconds, in mid-fall, so node and metadata have to survive in the saved
  // entities.
  game.restart();
  game.play(R"(
    step 3
    count 3,-4,0 3,0,0
    = {"test:sand": 5}
    node 3,0,0 meta note
    = "top"
    objects
    = []
  )");
}

// The expected MapUses sets node_reads alone, so another kind of use that is counted would fail
// the comparison too.
TEST(Falling, LooksAtElevenPlacesAroundANodeThatChangesNothing) {
  SmallGame game;
  // The place itself, the four beside it, the one above, and the five below it but no other diagonals.
  EXPECT_EQ(map_uses(game, [&] { check_for_falling(game.core(), {3, 0, 0}); }), (MapUses{.node_reads = 11}));
}

TEST(Falling, ATorchDropsWithItsWall) {
  SmallGame game;
  // The torch's param2 of 2 fastens it to the node on its positive x side, which is the one dug.
  // It becomes an item instead of falling as a node.
  game.play(R"(
    set 3,0,0 test:block
    set 2,0,0 test:torch 2
    dig 3,0,0
    node 2,0,0 name
    = "air"
    objects 1 item
    = "test:torch"
  )");
}

TEST(Falling, WhatIsInTheWayDecidesHowItLands) {
  const struct {
    const char* lower;
    const char* falling;
    const char* result;
    const char* dropped;
  } cases[] = {
      {"test:water", "test:sand", "test:sand", "null"},
      {"test:water", "test:cork", "test:water", "null"},
      {"test:torch 1", "test:sand", "test:sand", "test:torch"},
  };
  for (const auto& [lower, falling, result, dropped] : cases) {
    SmallGame game;
    game.run("set 3,-1,0 test:block");
    game.run(concat("set 3,0,0 ", lower));
    game.run(concat("set 3,4,0 ", falling));
    // A punch starts the check for falling, as nothing has changed below the node.
    game.run("punch 3,4,0");
    game.run("step 2");
    EXPECT_EQ(game.ask("node 3,0,0 name"), result);
    EXPECT_EQ(game.ask("objects 1 item"), dropped);
  }
}

TEST(Falling, EndsAsAnItemWhereThePlaceIsProtected) {
  SmallGame game;
  // The place belongs to bob, so the torch may not be dug for the single player's sand, which ends
  // as an item above it.
  game.play(R"(
    set 3,-1,0 test:block
    set 3,0,0 test:torch 1
    protect 3,0,0 3,0,0 bob
    set 3,3,0 test:sand
    punch 3,3,0
    step 2
    node 3,0,0 name
    = "test:torch"
    objects 1 item
    = "test:sand"
  )");
}

TEST(Falling, EndsAsAnItemOnANodeWithoutAWayToDigIt) {
  SmallGame game({.test_mod = [](Core& core) {
    NodeDef web;
    web.walkable = false;
    // Setting an empty callback differs from leaving the field alone: it takes away the default
    // way to dig. Being not walkable, the node does let the sand come down into its place.
    web.on_dig = Callback<bool(Vector, Node, WorldObject)>();
    core.register_node("test:web", std::move(web));
  }});
  game.play(R"(
    set 3,-1,0 test:block
    set 3,0,0 test:web
    set 3,3,0 test:sand
    punch 3,3,0
    step 2
    node 3,0,0 name
    = "test:web"
    objects 1 item
    = "test:sand"
  )");
}

TEST(Falling, LevelsAddUpAndPlayersAreNoObstacle) {
  SmallGame game;
  // The level is kept in param2, and 32 + 16 makes 48. The player at 0,0,0 stands in the path from
  // 5 down to -3 and does not stop the fall.
  game.play(R"(
    set 0,-3,0 test:snow 32
    set 0,5,0 test:snow 16
    punch 0,5,0
    step 3
    node 0,-3,0 param2
    = 48
    objects
    = []
  )");
}

TEST(Falling, AnEntityWithoutANodeGoesAndChangesNothing) {
  SmallGame game;
  game.run("set 3,-1,0 test:block");
  // None of these yields a known node, so one step must remove the entity without touching the
  // map.
  for (const char* data : {"", "return 5", "return {node = {}}", "gone:node", "return {node = 1, meta = 2}"}) {
    game.core().objects.add_entity({3, 0, 0}, "__builtin:falling_node", data);
    game.run("step 0.05");
    EXPECT_EQ(game.ask("objects"), "[]") << data;
  }
  EXPECT_EQ(game.ask("node 3,0,0 name"), "air");
  EXPECT_TRUE(game.has_logged("INFO: Unknown falling node removed at (3,0,0)"));
  // The place is air, so there is nothing to let fall and the answer is false.
  EXPECT_FALSE(spawn_falling_node(game.core(), {3, 0, 0}));

  // Older data holds just a name or just the node table. The sand lands on the floor at 3,0,0 and
  // the ice on top of it, so finding ice at 3,1,0 proves that both forms were read.
  for (const char* older : {"test:sand", R"(return {name = "test:ice"})"}) {
    game.core().objects.add_entity({3, 3, 0}, "__builtin:falling_node", older);
    game.run("step 2");
  }
  EXPECT_EQ(game.ask("node 3,1,0 name"), "test:ice");
}

TEST(Falling, ThePictureIsTurnedAsTheNodeWas) {
  using enum DrawType;
  const struct {
    DrawType drawtype;
    ParamType2 paramtype2;
    int param2;
    // Given in units of 90 degrees and multiplied by pi / 2 below. In colorfacedir the low five
    // bits hold the direction, so 32 + 10 turns like 10. A degrotate step is 1.5 degrees, so 60
    // makes one quarter, and the 0.5 of torchlike is 45 degrees.
    Vector quarter_turns;
  } cases[] = {
      {normal, ParamType2::colorfacedir, 32 + 10, {-1, -1, 1}},
      {nodebox, ParamType2::wallmounted, 1, {-1, 2, 2}},
      {mesh, ParamType2::wallmounted, 3, {0, 1, 0}},
      {signlike, ParamType2::none, 0, {1, 1, 0}},
      {mesh, ParamType2::degrotate, 60, {0, 1, 0}},
      {torchlike, ParamType2::none, 0, {0, 0.5, 0}},
  };
  NodeDef def;
  for (const auto& [drawtype, paramtype2, param2, quarter_turns] : cases) {
    def.drawtype = drawtype;
    def.paramtype2 = paramtype2;
    // Compares by distance because the angles are computed in floating point.
    EXPECT_NEAR(falling_node_rotation(def, param2).value().distance(quarter_turns * (std::numbers::pi / 2)), 0, 1e-9)
        << param2;
  }
}

}  // namespace
}  // namespace keldra
