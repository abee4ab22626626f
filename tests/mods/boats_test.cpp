/*
 * Places boats on water and checks how they move, carry riders, go back into the inventory and
 * restore their saved state. Most tests share one canal script and then board by placing on the
 * boat. Some effects of boarding and picking up come after a short delay, so scripts step 0.3
 * seconds before checking them.
 */
#include <gmock/gmock.h>

#include "mods/player_api/player_api.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

constexpr const char* boat_on_a_canal = R"(
  set -3,-1,-3 3,-1,120 default:water_source
  hold boats:boat
  look 0,0,1
  place 0,-1,0
)";

TEST(Boats, SettleAtFiveNodesASecondInCruiseMode) {
  Scenario game;
  game.play(boat_on_a_canal);
  game.play(R"(
    inv 1
    = ""
    objects 1 pos
    = [0,-0.5,0]
    place @boats:boat
    keys up down
    step 0.05
    [singleplayer] Boat cruise mode on
    keys
    step 15
    player attached
    = "boats:boat"
    objects 1 pos 2
    = -0.5
  )");
  EXPECT_NEAR(game.ask_number("objects 1 velocity 3"), 5, 0.15);

  // Without cruise mode the boat coasts. After the reload the rider is gone, but the speed has to
  // come back from the saved data.
  game.play(R"(
    keys down
    step 0.05
    [singleplayer] Boat cruise mode off
    keys
    place @boats:boat
    reload
    step 0.2
    player attached
    = null
  )");
  EXPECT_GT(game.ask_number("objects 1 velocity 3"), 3);
}

TEST(Boats, RiseToTheSurface) {
  Scenario game;
  game.play(R"(
    set -2,-6,-2 2,-1,2 default:water_source
    hold boats:boat
    place 0,-4,0
    place @boats:boat
    step 20
    objects 1 pos
    = [0,-0.5,0]
  )");
}

TEST(Boats, AreTakenBackOnceAndNotFromUnderAnotherPlayer) {
  Scenario game({.server = true});
  game.run("join ann");
  game.play(boat_on_a_canal);
  // Bob's punch does nothing while ann is aboard. Ann punches twice before the delayed removal
  // happens, and must still get one boat and not two.
  game.play(R"(
    place @boats:boat
    join bob
    punch @boats:boat
    inv 1
    = ""
    as ann
    punch @boats:boat
    punch @boats:boat
    step 0.3
    objects
    = []
    inv 1
    = "boats:boat"
    inv 2
    = ""
  )");
}

TEST(Boats, ARiderWhoChangesVehiclesStaysMarkedAsAttached) {
  Scenario game;
  game.play(boat_on_a_canal);
  game.play(R"(
    set 5,0,0 carts:rail
    hold carts:cart
    place 5,0,0
  )");
  const auto& players = *game.core().globals.find<player_api::PlayerApi>("player_api");
  // Goes from boat to cart and back, because letting go of the old vehicle must not clear the mark
  // that the new one has set.
  for (const char* vehicle : {"boats:boat", "carts:cart", "boats:boat"}) {
    game.run(concat("place @", vehicle));
    EXPECT_EQ(game.ask("player attached"), vehicle);
    EXPECT_TRUE(players.is_attached("singleplayer"));
  }
}

TEST(Boats, SeatOnlyARiderWhoIsStillAboard) {
  Scenario game;
  game.play(boat_on_a_canal);
  // Boards and leaves the boat, then boards the cart, all within the delay. The boat's late
  // seating must notice this and leave the standing frames 0 to 79. The second half boards the
  // boat and stays, so frames 81 to 160 appear.
  game.play(R"(
    set 5,0,0 carts:rail
    hold carts:cart
    place 5,0,0
    place @boats:boat
    place @boats:boat
    place @carts:cart
    step 0.3
    player attached
    = "carts:cart"
    player animation
    = {"frames": [0, 79], "speed": 30}
    place @carts:cart
    place @boats:boat
    step 0.3
    player animation
    = {"frames": [81, 160], "speed": 30}
  )");
}

TEST(Boats, ReadDamagedStaticDataAsNoSpeed) {
  Scenario game;
  // Common number parsers accept "nan" and "inf", so these need their own check besides text that
  // is no number.
  for (const char* data : {"", "nan", "inf", "fast"}) {
    EXPECT_EQ(game.core().objects.add_entity({}, "boats:boat", data)->get_entity_instance()->get_staticdata(), "0");
  }
}

}  // namespace
}  // namespace keldra
