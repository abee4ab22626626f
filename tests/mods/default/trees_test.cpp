/*
 * Plays scripted scenes in a game with the default mod and checks how leaves decay, how saplings
 * are planted and grow, and how trees computed in code compare with those placed from schematics.
 * The cases set up nodes, let time pass or force a node timer to run out, then ask the map,
 * inventory, log or dropped items what came of it. In a script, a row starting with an equals sign
 * holds the answer wanted from the question above it, and one starting with a player's name in
 * brackets holds the chat message that player must get. Loops that share one game wipe their area
 * first, because leftovers would be counted for the next plant.
 */
#include "mods/default/functions/leafdecay.h"
#include "mods/default/trees/computed.h"
#include "mods/default/trees/schematics.h"
#include "tests/mods/default/default_game.h"
#include "tests/support/error_of.h"
#include "tests/support/probes.h"

namespace keldra::default_ {
namespace {

using testing::Contains;

constexpr Vector origin{0, 0, 0};

// Scans 11 by 19 by 11 cells, starting one layer below pos, so the ground under a plant is counted
// too. A loop that reuses its map has to clear at least this box.
std::size_t count_near(DefaultGame& game, Vector pos, Name node) {
  return game.core().map.find_nodes_in_area({pos.offset(-5, -1, -5), pos.offset(5, 17, 5)}, {node}).size();
}

TEST(LeafDecay, TakesGrownLeavesOfTheFelledTreeOnceItsLastTrunkIsGone) {
  DefaultGame game;
  game.play(R"(
    set 0,0,0 0,1,0 default:tree
    set 1,1,0 4,1,0 default:leaves
    set 0,1,1 default:apple
    set 0,1,-1 default:aspen_leaves
    set 1,2,0 default:snow
    set -2,-2,-2 5,-2,2 default:stone
    hold default:leaves
    place 0,1,0 -1,1,0
    dig 0,0,0
    step 12.1
    node 3,1,0 name
    = "default:leaves"
    dig 0,1,0
    step 1.9
    count 1,1,0 4,1,0
    = {"default:leaves": 4}
    step 12
    count -1,1,-1 4,2,1
    = {"air": 33, "default:aspen_leaves": 1, "default:leaves": 2}
    node 1,-1,0 name
    = "default:snow"
  )");
  EXPECT_THAT(game.dropped_items(), Contains("default:apple"));
  // Saplings are allowed but not demanded, since decayed leaves may or may not drop one; the
  // leaves themselves must not turn up as items.
  EXPECT_THAT(game.dropped_items(), testing::Each(testing::AnyOf("default:apple", "default:sapling")));
}

// A leaf that lies farther from every trunk than its radius would float for ever.
TEST(LeafDecay, TakesAllLeavesOfEveryGrownTreeAndBush) {
  // Each row names a schematic without its extension, the node that holds the plant up, and what
  // must vanish with it. Apples are listed beside the leaves because they hang in the same crown.
  const struct {
    const char* file;
    const char* trunk;
    Names leaves;
  } plants[] = {
      {"apple_tree", "default:tree", {"default:leaves", "default:apple"}},
      {"apple_tree_from_sapling", "default:tree", {"default:leaves", "default:apple"}},
      {"jungle_tree", "default:jungletree", {"default:jungleleaves"}},
      {"jungle_tree_from_sapling", "default:jungletree", {"default:jungleleaves"}},
      {"emergent_jungle_tree", "default:jungletree", {"default:jungleleaves"}},
      {"emergent_jungle_tree_from_sapling", "default:jungletree", {"default:jungleleaves"}},
      {"pine_tree", "default:pine_tree", {"default:pine_needles"}},
      {"pine_tree_from_sapling", "default:pine_tree", {"default:pine_needles"}},
      {"small_pine_tree", "default:pine_tree", {"default:pine_needles"}},
      {"small_pine_tree_from_sapling", "default:pine_tree", {"default:pine_needles"}},
      {"snowy_pine_tree_from_sapling", "default:pine_tree", {"default:pine_needles"}},
      {"snowy_small_pine_tree_from_sapling", "default:pine_tree", {"default:pine_needles"}},
      {"acacia_tree", "default:acacia_tree", {"default:acacia_leaves"}},
      {"acacia_tree_from_sapling", "default:acacia_tree", {"default:acacia_leaves"}},
      {"aspen_tree", "default:aspen_tree", {"default:aspen_leaves"}},
      {"aspen_tree_from_sapling", "default:aspen_tree", {"default:aspen_leaves"}},
      {"bush", "default:bush_stem", {"default:bush_leaves"}},
      {"acacia_bush", "default:acacia_bush_stem", {"default:acacia_bush_leaves"}},
      {"pine_bush", "default:pine_bush_stem", {"default:pine_bush_needles"}},
  };
  DefaultGame game;
  Core& core = game.core();
  const Area around{{-8, -1, -8}, {8, 33, 8}};
  for (const auto& [file, trunk, leaves] : plants) {
    // Trunks or leaves left by the previous plant would keep this one alive or be counted as its
    // own, so the whole searched area is emptied.
    game.play("set -8,-1,-8 8,33,8 air");
    core.mapgen.place_schematic({-4, 0, -4}, schematic_path(core, concat(file, ".kqs")), SchematicRotation::none);
    // Without this check a schematic that placed no leaves would pass the final one for nothing.
    ASSERT_FALSE(core.map.find_nodes_in_area(around, leaves).empty()) << file;
    // The trunks are removed through the map and not dug, so decay has to start without a player
    // taking part.
    for (const Vector pos : core.map.find_nodes_in_area(around, {Name(trunk)})) core.map.remove_node(pos);
    game.play("step 12.5 0.5");
    EXPECT_THAT(core.map.find_nodes_in_area(around, leaves), testing::IsEmpty()) << file;
  }
}

TEST(LeafDecay, NeedsARadius) {
  DefaultGame game;
  // The radius is left out on purpose. An empty string would mean that no error was raised; the
  // wording of the error is left open.
  EXPECT_NE(error_of([&] { register_leafdecay(game.core(), {.trunks = {"default:tree"}, .leaves = {"default:ice"}}); }),
            "");
}

// Ann's single protected node at 3,6,3 is clear of both planting places but within the space a
// tree at the origin would need. One cell further west, at -1,0,0, planting succeeds and replaces
// the grass. The slot still holds one of the two saplings, so the refused attempt used none up.
TEST(Sapling, IsNotPlantedWhereItWouldGrowIntoProtection) {
  DefaultGame game;
  int violations = 0;
  // Counts only reports that name the origin, so the violation must be reported where the sapling
  // was to stand and not at the protected node.
  game.core().register_on_protection_violation([&](Vector pos) { violations += pos == origin ? 1 : 0; });
  game.play(R"(
    set -1,-1,0 0,-1,0 default:dirt
    set -1,0,0 default:grass_3
    protect 3,6,3 3,6,3 ann
    hold default:sapling 2
    place 0,-1,0
    [singleplayer] Apple Tree Sapling will intersect protection on growth.
    place -1,0,0
    count -1,0,0 0,1,0
    = {"air": 3, "default:sapling": 1}
    inv 1
    = "default:sapling"
  )");
  EXPECT_EQ(violations, 1);
  EXPECT_THAT(game.take_log(), Contains("ACTION: singleplayer places node default:sapling at (-1,0,0)"));
  EXPECT_THAT(game.ask_number("node -1,0,0 timer"), is_between(300, 1500));
}

TEST(Sapling, IsLoggedAndAsksForCreativeModeBeforeItIsSetAndNotWhereTheWorldEnds) {
  DefaultGame game({.settings = {{"mapgen_limit", "100"}}});
  Core& core = game.core();
  // The replaced hook writes to the same action log as the planting and notes what stands at the
  // origin. The order of the two entries then proves that the log entry comes first, the question
  // second, and the node last.
  core.is_creative_enabled.set([&](std::string_view) {
    core.log.action("asked while there is {}", game.name_at(origin));
    return false;
  });
  game.play("set 0,-1,0 default:dirt\nhold default:sapling 2");
  // Empties the log, so the exact list expected below holds nothing from the setup.
  game.take_log();
  game.play("place 0,-1,0");
  EXPECT_THAT(game.take_actions(), testing::ElementsAre("ACTION: singleplayer places node default:sapling at (0,0,0)",
                                                        "ACTION: asked while there is air"));
  // At x = 500 the player is outside the limit of 100: the place is refused without a log entry,
  // and the last sapling stays in the slot.
  game.play(R"(
    node 0,0,0 name
    = "default:sapling"
    move 500,0,0
    place 500,0,0
    inv 1
    = "default:sapling"
  )");
  EXPECT_THAT(game.take_actions(), testing::IsEmpty());
}

// Placed against the side of a stone in mid-air, the sapling leaves the inventory and ends up as a
// dropped item, as nothing lies beneath it.
TEST(Sapling, DropsAgainWithoutSupport) {
  DefaultGame game;
  game.play(R"(
    set 1,5,0 default:stone
    hold default:bush_sapling
    place 1,5,0 2,5,0
    inv 1
    = ""
    objects 1 item
    = "default:bush_sapling"
  )");
}

// Changes one condition at a time. On sand the timer is set to 300 again; on dirt under a 5 by 5
// stone roof the light is 12 and it waits another 300; one hole in the roof raises the light to 13
// and the tree grows.
TEST(Sapling, WaitsForSoilAndLight) {
  DefaultGame game;
  game.play("set 0,-1,0 default:sand\nset 0,0,0 default:aspen_sapling");
  game.expire_timer(origin);
  EXPECT_EQ(game.ask_number("node 0,0,0 timer"), 300);

  game.play("set 0,-1,0 default:dirt\nset -2,2,-2 2,2,2 default:stone\nnode 0,0,0 light\n= 12");
  game.expire_timer(origin);
  EXPECT_EQ(game.ask_number("node 0,0,0 timer"), 300);

  game.play("set 2,2,0 air\nnode 0,0,0 light\n= 13");
  game.expire_timer(origin);
  EXPECT_THAT(game.take_log(), Contains("ACTION: An aspen sapling grows into a tree at (0,0,0)"));
}

// Each file must put its trunk where the sapling stood, by force.
TEST(Sapling, GrowsEveryKindFromItsFile) {
  // The pine sapling has two rows because the ground decides its form: on dirt with snow it must
  // grow the snowy one.
  const struct {
    const char* sapling;
    const char* ground = "default:dirt";
    // Need not be a trunk: the blueberry bush has a berry leaf in this cell.
    const char* at_sapling;
    const char* crown;
    bool snowy = false;
  } growths[] = {
      {.sapling = "default:sapling", .at_sapling = "default:tree", .crown = "default:leaves"},
      {.sapling = "default:junglesapling", .at_sapling = "default:jungletree", .crown = "default:jungleleaves"},
      {.sapling = "default:emergent_jungle_sapling",
       .at_sapling = "default:jungletree",
       .crown = "default:jungleleaves"},
      {.sapling = "default:pine_sapling", .at_sapling = "default:pine_tree", .crown = "default:pine_needles"},
      {.sapling = "default:pine_sapling",
       .ground = "default:dirt_with_snow",
       .at_sapling = "default:pine_tree",
       .crown = "default:pine_needles",
       .snowy = true},
      {.sapling = "default:acacia_sapling", .at_sapling = "default:acacia_tree", .crown = "default:acacia_leaves"},
      {.sapling = "default:aspen_sapling", .at_sapling = "default:aspen_tree", .crown = "default:aspen_leaves"},
      {.sapling = "default:bush_sapling", .at_sapling = "default:bush_stem", .crown = "default:bush_leaves"},
      {.sapling = "default:blueberry_bush_sapling",
       .at_sapling = "default:blueberry_bush_leaves_with_berries",
       .crown = "default:blueberry_bush_leaves_with_berries"},
      {.sapling = "default:acacia_bush_sapling",
       .at_sapling = "default:acacia_bush_stem",
       .crown = "default:acacia_bush_leaves"},
      {.sapling = "default:pine_bush_sapling",
       .at_sapling = "default:pine_bush_stem",
       .crown = "default:pine_bush_needles"},
      {.sapling = "default:large_cactus_seedling",
       .ground = "default:sand",
       .at_sapling = "default:cactus",
       .crown = "default:cactus"},
  };
  DefaultGame game;
  for (const auto& growth : growths) {
    game.play(concat("set -5,-6,-5 5,33,5 air\nset 0,-1,0 ", growth.ground, "\nset 0,0,0 ", growth.sapling));
    game.expire_timer(origin);
    EXPECT_EQ(game.name_at(origin), growth.at_sapling) << growth.sapling;
    EXPECT_GE(count_near(game, origin, growth.crown), 4U) << growth.sapling;
    // Works both ways: snow must lie on the snowy pine and be missing from all other growths. The
    // snowy ground is a node of another name and does not count.
    EXPECT_EQ(count_near(game, origin, "default:snow") > 0, growth.snowy) << growth.sapling;
  }
}

TEST(Sapling, GrowsThroughAReplacedHook) {
  DefaultGame game;
  // Growth goes through a hook that can be replaced, and the timer must call the one in force when
  // it runs out.
  game.base().grow_sapling.set([&](Vector pos) { game.core().map.set_node(pos, {"default:mese"}); });
  // 1500 is the upper end of the range expected of a sapling's timer when it is planted.
  game.play("set 0,0,0 default:pine_bush_sapling\nstep 1500 1500");
  EXPECT_EQ(game.name_at(origin), "default:mese");
}

// Silver sand serves as ground as well. It is still midnight when the sand is swapped for dirt, so
// the seedling dying, and not waiting another 300, shows that the ground counts before the light.
TEST(CactusSeedling, DiesWithoutSandAndWaitsInTheDark) {
  DefaultGame game;
  game.play("set 0,-1,0 default:silver_sand\nset 0,0,0 default:large_cactus_seedling");
  EXPECT_THAT(game.ask_number("node 0,0,0 timer"), is_between(1859, 3719));
  game.core().server.set_timeofday(0);
  game.expire_timer(origin);
  EXPECT_EQ(game.ask_number("node 0,0,0 timer"), 300);
  game.play("set 0,-1,0 default:dirt");
  game.expire_timer(origin);
  EXPECT_EQ(game.name_at(origin), "air");
}

TEST(ComputedTrees, GrowOnTheOlderMapGenerator) {
  const struct {
    const char* sapling;
    const char* trunk;
    const char* leaves;
    int shortest;
    int tallest;
  } trees[] = {
      {"default:sapling", "default:tree", "default:leaves", 4, 5},
      {"default:junglesapling", "default:jungletree", "default:jungleleaves", 8, 12},
      {"default:pine_sapling", "default:pine_tree", "default:pine_needles", 10, 14},
  };
  // This generator setting makes saplings grow trees computed in code, whose height varies within
  // the limits given in each row.
  DefaultGame game({.settings = {{"mg_name", "v6"}}});
  const Vector pos{0, 500, 0};
  for (const auto& [sapling, trunk, leaves, shortest, tallest] : trees) {
    game.play(concat("set -5,499,-5 5,517,5 air\nset 0,499,0 default:dirt\nset 0,500,0 ", sapling));
    game.expire_timer(pos);
    // Counts upwards from the sapling's own cell, which must have become trunk; trunk at y = 500
    // to 503 gives 4.
    int height = 0;
    while (game.name_at(pos.above(height)) == trunk) ++height;
    EXPECT_THAT(height, is_between(shortest, tallest)) << sapling;
    EXPECT_GT(count_near(game, pos, leaves), 20U) << sapling;
    EXPECT_EQ(count_near(game, pos, "default:snow"), 0U);
  }
}

// The stone column, 16 nodes high and one cell beside the trunk, must survive whole. The two
// heights are compared by how many nodes of each name they hold, not by where these lie.
TEST(ComputedTrees, APineHasOneShapeAtAnyHeightAndSparesWhatStandsThere) {
  const auto shape_at = [](double y) {
    DefaultGame game;
    const Vector pos{0, y, 0};
    game.play(concat("set 1,", y, ",0 1,", y + 15, ",0 default:stone"));
    // Seeded right before growing, so both heights draw the same numbers whatever the setup has
    // drawn.
    game.core().random = Random(1);
    grow_pine_tree(game.core(), pos, /*snow=*/true);
    EXPECT_EQ(count_near(game, pos, "default:stone"), 16U);
    EXPECT_GT(count_near(game, pos, "default:snow"), 0U);
    return game.ask(concat("count -3,", y, ",-3 3,", y + 16, ",3"));
  };
  EXPECT_EQ(shape_at(-30), shape_at(5));
}

TEST(ComputedTrees, ReadAndWriteTheMapOnceForAWholeTree) {
  const struct {
    const char* tree;
    // Lambdas without captures convert to plain function pointers, which lets functions with
    // different parameters share one table.
    void (*grow)(Core& core, Vector pos);
  } trees[] = {
      {"apple tree", [](Core& core, Vector pos) { grow_tree(core, pos, true); }},
      {"jungle tree", [](Core& core, Vector pos) { grow_jungle_tree(core, pos); }},
      {"pine tree", [](Core& core, Vector pos) { grow_pine_tree(core, pos, true); }},
  };
  for (const auto& [tree, grow] : trees) {
    DefaultGame game;
    const MapUses uses = map_uses(game, [&] { grow(game.core(), origin); });
    // Compares the whole record, so a tree that also read or wrote single nodes would fail.
    EXPECT_EQ(uses, (MapUses{.bulk_reads = 1, .bulk_writes = 1})) << tree;
  }
}

TEST(ComputedTrees, RefuseTheOlderSignature) {
  DefaultGame game;
  EXPECT_EQ(error_of([&] { grow_tree(game.core(), origin, false, true); }), "Deprecated use of default.grow_tree");
}

}  // namespace
}  // namespace keldra::default_
