/*
 * Checks where flowers, mushrooms and waterlilies spread, wither or can be placed. Spreading
 * depends on chance, so the tests call the mod's hooks directly, many times over, instead of
 * waiting for the game to do it. Withering is left to stepped time, and the generator test just
 * looks up registered decorations.
 */
#include "mods/flowers/flowers.h"

#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

/// A hundred attempts of the plant at `pos` to spread, while it lives.
void spread(Scenario& game, Hook<void(Vector, Node)> flowers::Flowers::* hook, Vector pos) {
  Core& core = game.core();
  const Node plant = core.map.get_node(pos);
  // The hook gets the plant as it was at the start, so the loop ends as soon as that node changes,
  // for instance when a mushroom dies in the sun.
  for (int attempt = 0; attempt < 100 && core.map.get_node(pos) == plant; ++attempt) {
    (mod_of<flowers::Flowers>(core, "flowers").*hook)(pos, plant);
  }
}

TEST(Flowers, SpreadOverTheirOwnGroundInLightUntilTheyAreCrowded) {
  Scenario game;
  // Dirt is laid first and grass then covers the half from z 0 on. The rose stands on grass, so it
  // must not appear on the bare dirt at negative z.
  game.play(R"(
    set -4,-1,-4 4,-1,4 default:dirt
    set -4,-1,0 4,-1,4 default:dirt_with_grass
    set 0,0,0 flowers:rose
  )");
  game.core().server.set_timeofday(0);
  spread(game, &flowers::Flowers::flower_spread, {});
  EXPECT_EQ(game.ask_number("count -4,0,-4 4,0,4 flowers:rose"), 1);

  game.core().server.set_timeofday(0.5);
  spread(game, &flowers::Flowers::flower_spread, {});
  // Chance decides whether crowding stops the roses at four, five or six.
  EXPECT_THAT(game.ask_number("count -4,0,0 4,0,4 flowers:rose"), testing::AllOf(testing::Ge(4), testing::Le(6)));
  EXPECT_EQ(game.ask("count -4,0,-4 4,0,-1 flowers:rose"), "null");
}

TEST(Flowers, WitherOnSandButNotOnTheBeach) {
  Scenario game;
  // The 39000 seconds pass in 3000 steps of 13, which gives withering ample chances on the silver
  // sand. The viola on default:sand must outlast them.
  game.play(R"(
    set 1,-1,0 default:silver_sand
    set 2,-1,0 default:sand
    set 1,0,0 2,0,0 flowers:viola
    step 39000 13
    node 1,0,0 name
    = "default:dry_shrub"
    node 2,0,0 name
    = "flowers:viola"
  )");
}

TEST(Mushrooms, SpreadInTheDarkLingerInShadeAndDieInTheSun) {
  Scenario game;
  // In the dark hollow the mushroom can spread to the tree at x 1 but not to the stone at x 3. On
  // the dirt, the one under a stone stays single and the one in the open dies.
  game.play(R"(
    set 0,-1,0 4,1,2 default:stone
    set 1,0,1 3,0,1 air
    set 1,-1,1 default:tree
    set 2,0,1 flowers:mushroom_brown
    set 9,-1,0 12,-1,0 default:dirt
    set 9,1,0 default:stone
    set 9,0,0 flowers:mushroom_red
    set 12,0,0 flowers:mushroom_red
  )");
  for (const Vector pos : {Vector{2, 0, 1}, {9, 0, 0}, {12, 0, 0}})
    spread(game, &flowers::Flowers::mushroom_spread, pos);
  game.play(R"(
    count 1,0,1 3,0,1
    = {"flowers:mushroom_brown": 2, "air": 1}
    count 9,0,0 12,0,0
    = {"flowers:mushroom_red": 1, "air": 3}
  )");
}

TEST(Waterlilies, FloatOnWaterSourcesAndReplaceNothingSolid) {
  Scenario game;
  // Two lilies are placed, on the water source and on the river source, and one is dug up again: 9
  // - 2 + 1 = 8. The others are stopped by a door, protection, flowing water and lava.
  game.play(R"(
    set 1,0,0 3,0,0 default:water_source
    set 4,0,0 default:river_water_source
    set 5,0,0 default:water_flowing
    set 6,0,0 default:lava_source
    set 2,1,0 doors:door_steel_a
    protect 3,1,0 3,1,0 bob
    hold flowers:waterlily 9
    place 1,0,0
    place 1,0,0 900,0,0
    place 2,0,0
    place 3,0,0
    [singleplayer] Node is protected
    place 4,0,0
    place 5,0,0
    place 6,0,0
    count 1,1,0 6,1,0
    = {"flowers:waterlily_waving": 1, "doors:door_steel_a": 1, "flowers:waterlily": 1, "air": 3}
    dig 1,1,0
    inv 1
    = "flowers:waterlily 8"
  )");
}

TEST(Flowers, DecorateByBiomeExceptOnTheGeneratorWithoutBiomes) {
  for (const bool has_biomes : {true, false}) {
    Scenario game({.settings = {{"mg_name", has_biomes ? "v7" : "v6"}}, .server = true});
    const auto& decorations = game.core().registered_decorations;
    EXPECT_TRUE(decorations[has_biomes ? "default:waterlily" : "flowers:waterlily"]);
    EXPECT_EQ(decorations["flowers:tulip_black"] != nullptr, has_biomes);
    EXPECT_EQ(decorations["flowers:mushroom_red"]->spawn_by.empty(), has_biomes);
  }
}

}  // namespace
}  // namespace keldra
