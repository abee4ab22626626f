/*
 * Fills and empties buckets and checks both the node and the inventory after each step, since a
 * refused action must change neither.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Bucket, MovesEachLiquid) {
  Scenario game;
  for (const std::string liquid : {"water", "river_water", "lava"}) {
    game.run(concat("set 2,0,0 default:", liquid, "_source"));
    // Clears what the previous round poured out, so each liquid is poured into an empty place.
    game.run("set 5,-1,0 5,0,0 air");
    game.run("set 5,-1,0 default:stone");
    game.run("hold bucket:bucket_empty");
    game.run("use 2,0,0");
    EXPECT_EQ(game.ask("inv 1"), "bucket:bucket_" + liquid);
    EXPECT_EQ(game.ask("node 2,0,0 name"), "air");
    game.run("place 5,-1,0");
    EXPECT_EQ(game.ask("inv 1"), "bucket:bucket_empty");
    EXPECT_EQ(game.ask("node 5,0,0 name"), concat("default:", liquid, "_source"));
  }
}

TEST(Bucket, LeavesNoHoleInARiverAndTakesOneOfAStack) {
  Scenario game;
  // Flowing water is not picked up, so only the second use counts and 5 buckets become 4 and a
  // full one. The river source stays, as there is another source beside it.
  game.play(R"(
    set 2,0,0 3,0,0 default:river_water_source
    set 4,0,0 default:water_flowing
    hold bucket:bucket_empty 5
    use 4,0,0
    use 2,0,0
    inv 1
    = "bucket:bucket_empty 4"
    inv 2
    = "bucket:bucket_river_water"
    node 2,0,0 name
    = "default:river_water_source"
  )");
}

TEST(Bucket, KeepsItsContentWhereItCannotPour) {
  Scenario game;
  // Each place fails for its own reason: stone above the target, bob's protection, and a position
  // far from the rest of the scene. The bucket must stay full each time.
  game.play(R"(
    set 2,0,0 2,1,0 default:stone
    set 3,0,0 default:lava_source
    protect 3,0,0 3,0,0 bob
    hold bucket:bucket_water
    place 2,0,0
    place 3,0,0
    place 500,0,0
    inv 1
    = "bucket:bucket_water"
  )");
  EXPECT_THAT(
      game.take_log(),
      testing::Contains(
          "ACTION: singleplayer tried to place default:water_source at protected position (3,0,0) with a bucket"));
}

TEST(Bucket, OfLavaFuelsAFurnaceAndIsLeftInItsOutput) {
  Scenario game;
  // The cobble outlasts the run, so the furnace keeps burning. The empty bucket goes to the output
  // and not back into the fuel slot.
  game.play(R"(
    set 2,0,0 default:furnace
    put 2,0,0:src:1 default:cobble 99
    hold bucket:bucket_lava
    transfer main:1 2,0,0:fuel:1
    step 70 1
    node 2,0,0 lists dst
    = ["bucket:bucket_empty", "default:stone 20", "", ""]
  )");
}

}  // namespace
}  // namespace keldra
