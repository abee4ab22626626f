/*
 * Runs map operations in a small scripted world and checks loading, node callbacks, storage,
 * searches, light, timers, periodic actions and chunk generation. Scripts passed to play()
 * alternate commands with lines starting with "=", which hold the expected answer to the command
 * before. Where a script cannot express something, the test calls the core's map directly, on the
 * same world. Callbacks registered during setup write into local variables of the test, which are
 * declared before the scenario and so outlive it.
 */
#include "tests/headless/bare_world.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Map, IsLoadedAroundPlayersAndWhereASceneWasSet) {
  Scenario game(bare_world());
  // The first count covers 82 nodes, of which -32 to 47 are loaded, so one node at either end is
  // "ignore". Setting 200,0,0 loads just its block, 192 to 207, which gives 15 air, one stone and
  // three "ignore" among 19. Moving away unloads the surroundings of the origin but not the block
  // that was set, and coming back shows that the placed stone was stored. The fractional position
  // rounds to 200,0,0.
  game.play(R"(
    count -33,0,0 48,0,0
    = {"air": 80, "ignore": 2}
    hold test:stone
    place 0,5,0
    set 200,0,0 test:stone
    count 190,0,0 208,0,0
    = {"air": 15, "ignore": 3, "test:stone": 1}
    move 1000,0,0
    step 0.05
    node 0,5,0 name
    = "ignore"
    node 199.5,0.4,-0.4 name
    = "test:stone"
    move 0,0,0
    node 0,5,0 name
    = "test:stone"
  )");
}

TEST(Map, EndsInLoadedIgnoreAndTakesAnyNumberAsAPosition) {
  Scenario game(bare_world({}, {{"mapgen_limit", "20"}}));
  Map& map = game.core().map;
  EXPECT_TRUE(map.set_node({20, 0, 0}, {"test:stone"}));
  // The limit itself can still be written, but one node further cannot. The huge values fit no
  // integer type, so they have to be recognised before any conversion to a block position.
  for (const double x : {21.0, 5000.0, 1e300, -1e300}) {
    EXPECT_FALSE(map.set_node({x, 0, 0}, {"test:stone"}));
    EXPECT_EQ(map.get_node_or_nil({x, 0, 0}), Node{"ignore"});
  }
  // A position beyond the limit counts as loaded "ignore", whereas one that is not a number has no
  // node at all.
  EXPECT_EQ(map.get_node_or_nil({nan, 0, 0}), std::nullopt);

  const Area everything = Area::around({}, 1e18);
  // Operations that return a bool report an oversized area with false, and those that return nodes
  // throw.
  EXPECT_FALSE(map.emerge_area(everything, {}) || map.delete_area(everything) || map.fix_light(everything));
  EXPECT_EQ(error_of([&] { map.read_from_map(everything); }), "the area is too large");
  // The largest int leaves no room for arithmetic on the radius, so the size check must not
  // overflow either.
  EXPECT_EQ(error_of([&] { map.find_node_near({}, std::numeric_limits<int>::max(), {"air"}); }),
            "the area is too large");
}

TEST(Map, RunsTheNodeCallbacksAroundAWriteButNotForASwapOrInBulk) {
  Strings calls;
  Scenario game(bare_world([&](Core& core) {
    const auto note = [&](const char* call) {
      // Records the node and metadata as the map holds them at the moment of the call, which makes
      // the order of the callbacks relative to the write visible.
      return [&, call](Vector pos) {
        calls.push_back(concat(call, " ", core.map.get_node(pos).name.str(), " ", core.map.get_meta(pos).get_int("n")));
      };
    };
    for (const char* name : {"test:a", "test:b"}) {
      core.register_node(
          name, {.on_construct = note("construct"), .on_destruct = note("destruct"), .after_destruct = note("after")});
    }
  }));
  Map& map = game.core().map;
  // Sets up the old node with swap_node, which runs no callbacks, so the list holds just the calls
  // of the set_node under test.
  const auto prepare = [&] {
    map.swap_node({}, {"test:a"});
    map.get_meta({}).set_int("n", 7);
    map.get_node_timer({}).start(5);
  };
  const auto has_state = [&] { return std::pair(map.get_meta({}).contains("n"), map.get_node_timer({}).is_started()); };
  const auto write_in_bulk = [&](Node node) {
    // The empty area names one node, but the buffer is widened to the whole block around it, 0 to
    // 15 on each axis.
    VoxelManip buffer = map.read_from_map({});
    EXPECT_EQ(buffer.area, (Area{{0, 0, 0}, {15, 15, 15}}));
    // The index operator counts from 1, so this is the node at 0,0,0, where prepare() put the
    // metadata and the timer.
    buffer[1] = node;
    map.write_to_map(buffer);
  };

  prepare();
  map.set_node({}, {"test:b"});
  EXPECT_EQ(has_state(), std::pair(false, false));
  prepare();
  map.swap_node({}, {"test:b"});
  // The name stays test:b and just a parameter changes, so a bulk write keeps metadata and timer.
  // The next one changes the name and drops both, still without any callback.
  write_in_bulk({"test:b", 3});
  EXPECT_EQ(has_state(), std::pair(true, true));
  write_in_bulk({"test:a"});
  EXPECT_EQ(has_state(), std::pair(false, false));
  // The destructor still sees the old node and its 7. The other two run after the write, when the
  // new node is in place and the metadata is gone.
  EXPECT_THAT(calls, ElementsAre("destruct test:a 7", "after test:b 0", "construct test:b 0"));
}

TEST(Map, KeepsEveryCellOfABlockInWhichAllDiffer) {
  Scenario game(bare_world());
  // The 4096 cells get 256 times 16 different pairs; cell 4095 gets 255 and 15 in round 0. The
  // second round raises the last number by one, so every cell changes and stale data from the
  // first round could not pass.
  const auto node_for = [](int cell, int round) { return Node{"test:stone", cell % 256, cell / 256 + round}; };
  for (int round = 0; round < 2; ++round) {
    VoxelManip buffer = game.core().map.read_from_map({});
    for (int cell = 0; cell < 4096; ++cell) buffer.nodes[cell] = node_for(cell, round);
    game.core().map.write_to_map(buffer);
    game.play("reload");
    EXPECT_TRUE(game.core().map.read_from_map({}).nodes == buffer.nodes);
  }
}

TEST(Map, SearchesByNameGroupAndAlias) {
  Scenario game(bare_world([](Core& core) { core.register_alias("rock", "test:stone"); }));
  game.play(R"(
    set 0,0,0 rock
    set 3,3,-3 test:stone
    set -2,0,0 -2,1,0 :gone:wall
  )");
  Map& map = game.core().map;
  // The stone at the centre itself is not searched, and the next one is more than 2 away.
  EXPECT_EQ(map.find_node_near({}, 2, {"rock"}), std::nullopt);
  // The radius is measured per axis: the corner 3,3,-3 counts as within 3, though its straight
  // distance is about 5.2.
  EXPECT_EQ(map.find_node_near({}, 3, {"group:stone"}), (Vector{3, 3, -3}));
  // Both names match within the radius, and the nearer node wins.
  EXPECT_EQ(map.find_node_near({}, 3, {"group:stone", "gone:wall"}), (Vector{-2, 0, 0}));
  EXPECT_EQ(map.find_node_near({47, 0, 0}, 1, {"ignore"})->x, 48);
  // The lower wall node has the upper one above it, not air, so it is left out. The alias in the
  // search finds the node stored under its real name.
  EXPECT_THAT(map.find_nodes_in_area_under_air(Area::around({}, 2), {"rock", "gone:wall"}),
              UnorderedElementsAre(Vector{0, 0, 0}, Vector{-2, 1, 0}));
}

TEST(Map, AddsLevelsUpToTheMaximum) {
  Scenario game(bare_world([](Core& core) {
    core.register_node("test:pile", {.paramtype2 = ParamType2::leveled, .leveled = 8, .leveled_max = 64});
  }));
  Map& map = game.core().map;
  map.set_node({}, {"test:pile"});
  // The result is what did not fit. The pile starts at 8, so 50 more gives 58 with nothing left;
  // another 10 would give 68, so it stops at 64 and returns 4. Air takes no level and returns all
  // 10.
  EXPECT_EQ(map.add_node_level({}, 50), 0);
  EXPECT_EQ(map.add_node_level({}, 10), 4);
  EXPECT_EQ(map.get_node_level({}), 64);
  EXPECT_EQ(map.add_node_level({1, 0, 0}, 10), 10);
}

TEST(Light, ComesFromTheSkyAndFromSources) {
  Scenario game(bare_world([](Core& core) {
    core.register_node("test:crop", {.paramtype = ParamType::light});
    core.register_node("test:lamp", {.light_source = 9});
  }));
  // Open sky gives 15. The crop lets light through at a loss of one, hence 14. The roof reaches 3
  // nodes out, so its centre is 4 steps from the open and gets 15 - 4 = 11, while the stone itself
  // has 0. In the closed tunnel the lamp's 9 also falls by one a node, leaving 5 after 4 steps.
  // The last position is not loaded, so it has no light value.
  game.play(R"(
    set 20,0,20 test:crop
    node 20,0,20 light
    = 14
    set -3,1,-3 3,1,3 test:stone
    node 0,0,0 light
    = 11
    node 0,1,0 light
    = 0
    # A closed room
    set -20,-20,-20 -10,-10,-10 test:stone
    set -19,-15,-15 -11,-15,-15 air
    node -15,-15,-15 light
    = 0
    set -19,-15,-15 test:lamp
    node -15,-15,-15 light
    = 5
    node 100,0,0 light
    = null
  )");
  // The second argument is the time of day, where 0 and 1 are both midnight. Full sky light drops
  // to 2 then, and the crop stays one below it.
  EXPECT_EQ(game.core().map.get_node_light({20, 1, 20}, 0), 2);
  EXPECT_EQ(game.core().map.get_node_light({20, 0, 20}, 1), 1);
}

TEST(NodeTimers, FireOnceAStepWithTheTimeThatPassed) {
  std::vector<double> fired;
  bool answer = true;
  std::optional<double> start_inside;
  Scenario game(bare_world([&](Core& core) {
    core.register_node("test:clock", {.on_timer = [&](Vector pos, double elapsed) {
                         fired.push_back(elapsed);
                         if (start_inside) core.map.get_node_timer(pos).start(*start_inside);
                         return answer;
                       }});
  }));
  Map& map = game.core().map;
  map.set_node({}, {"test:stone"});
  map.get_node_timer({}).start(1);
  // The timer is started on plain stone and survives the swap, so it fires for the node that is
  // there when it runs out.
  map.swap_node({}, {"test:clock"});
  game.play(R"(
    step 0.95
    node 0,0,0 timer
    = 0.05
    reload
    step 0.05
    step 3.5 3.5
  )");
  // The first firing comes after 0.95 and 0.05 seconds, across a reload. Returning true restarts
  // the timer with its timeout of 1, yet the single step of 3.5 seconds fires it once with the
  // whole time, not three times.
  EXPECT_THAT(fired, ElementsAre(1, 3.5));

  start_inside = 7;
  // A start() inside the callback outranks the returned value: true must not restore the old
  // timeout, and false must not stop the new timer.
  for (const bool result : {true, false}) {
    answer = result;
    game.play("step 7 7\n node 0,0,0 timer\n = 7");
  }
  start_inside.reset();
  // The answer is still false from the last round, and nothing restarts the timer now, so it ends.
  game.play("step 7 7\n node 0,0,0 timer\n = null");
}

TEST(Abms, HonourNeighboursIntervalAndChance) {
  std::vector<Vector> beside_stone;
  int by_chance = 0;
  Scenario game(bare_world([&](Core& core) {
    core.register_node("test:moss", {});
    core.register_abm({.nodenames = {"test:moss"},
                       .neighbors = {"group:stone"},
                       .interval = 2,
                       .chance = 1,
                       .action = [&](Vector pos) { beside_stone.push_back(pos); }});
    core.register_abm({.nodenames = {"test:moss"}, .interval = 1, .chance = 10, .action = [&] { ++by_chance; }});
  }));
  // The moss fills 10 x 10 x 10 = 1000 nodes, so a chance of 1 in 10 should hit about 100 in the
  // one interval that passes. The stone touches the moss just diagonally, at the origin, which
  // makes that the one node with a neighbour.
  game.play(R"(
    set 0,0,0 9,9,9 test:moss
    set -1,-1,-1 test:stone
    step 1.95
  )");
  EXPECT_THAT(beside_stone, ElementsAre());
  EXPECT_NEAR(by_chance, 100, 35);
  game.play("step 0.05\n step 10 10");
  // The first entry comes at 2 seconds. The single step of 10 seconds spans five intervals but
  // adds just one more run.
  EXPECT_THAT(beside_stone, ElementsAre(Vector{}, Vector{}));
}

TEST(Chunks, AreAnnouncedOnceAndNeverInsideOneAnother) {
  std::vector<Vector> announced;
  int depth = 0;
  Scenario game(bare_world([&](Core& core) {
    core.register_on_generated([&](const Area& chunk) {
      EXPECT_EQ(++depth, 1);
      EXPECT_TRUE(core.map.set_node(chunk.maxp, {"test:stone"}));
      announced.push_back(chunk.minp);
      // Reading around x = 100 generates the next chunk while the first is still being announced.
      // Its own announcement has to wait until this callback returns, which the depth counter
      // checks.
      if (announced.size() == 1) core.map.read_from_map(Area::around({100, 0, 0}, 0));
      --depth;
    });
  }));
  game.restart();
  // After the restart both chunks are used again, the second along its far edge. They come from
  // storage now, so nothing new is announced.
  game.play("set 48,47,47 127,47,47 air\n move 0,0,1");
  EXPECT_THAT(announced, ElementsAre(Vector{-32, -32, -32}, Vector{48, -32, -32}));
}

TEST(Areas, AreEmergedInLaterStepsAndDeletedWithTheirEntities) {
  Scenario game(bare_world());
  Map& map = game.core().map;
  std::vector<std::pair<EmergeAction, int>> calls;
  // The area spans the border between two blocks, so there is one callback for each, with the
  // number still to come. None may run before the next step.
  ASSERT_TRUE(map.emerge_area({{47, 0, 0}, {48, 0, 0}},
                              [&](Vector, EmergeAction action, int left) { calls.emplace_back(action, left); }));
  EXPECT_THAT(calls, ElementsAre());
  game.play("step 0.1\n set 48,0,0 test:stone");
  EXPECT_THAT(calls, ElementsAre(std::pair(EmergeAction::from_memory, 1), std::pair(EmergeAction::generated, 0)));

  game.core().objects.add_item({50, 1, 1}, "test:stone");
  game.core().objects.add_item({47, 1, 1}, "test:stone 2");
  // Deleting one node's area removes its whole block, 48 to 63, with the stone and the item at 50.
  // The node is then generated anew as air, and the item at 47 in the neighbouring block remains.
  EXPECT_TRUE(map.delete_area({{48, 0, 0}, {48, 0, 0}}));
  game.play(R"(
    node 48,0,0 name
    = "air"
    objects 1 item
    = "test:stone 2"
  )");
}

}  // namespace
}  // namespace keldra
