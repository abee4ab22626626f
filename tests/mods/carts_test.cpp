/*
 * Tests carts in two ways: by riding them through scripts, and by asking the track code directly
 * for directions and paths. Rails have to be laid before a cart is placed, and the driver's view
 * and keys decide where a punch sends it. Some tests also count map reads, because the code runs
 * on every step for every cart and must stay cheap.
 */
#include "mods/carts/carts.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "mods/carts/cart.h"
#include "mods/carts/track.h"
#include "tests/support/probes.h"

namespace keldra {
namespace {

// Needs a rail at the origin already. The look along +x comes last, so that a later punch drives
// the cart that way.
constexpr const char* board_at_origin = R"(
  hold carts:cart
  place 0,0,0
  place @carts:cart
  look 1,0,0
)";

TEST(Carts, RollToAStandstillAfterAPunchAndDoNotRollBack) {
  Scenario game;
  game.run("set 0,0,0 20,0,0 carts:rail");
  game.play(board_at_origin);
  game.play(R"(
    punch @carts:cart
    step 0.05
    objects 1 velocity
    = [2,0,0]
    step 10
    objects 1 velocity
    = [0,0,0]
  )");
  EXPECT_NEAR(game.ask_number("player pos 1"), 5, 0.1);
}

TEST(Carts, TakeCurvesAndSlopesOnPoweredRailsAndStopOnBrakeRails) {
  Scenario game;
  // The way bends at x = 8 and climbs from y = 0 to y = 2 before the brake rails start at z = 9.
  // Stopping from 7 takes 49 / (2 * 3), about 8.2 nodes, which ends near z = 17.
  game.play(R"(
    set 0,0,0 8,0,0 carts:powerrail
    set 8,0,1 8,0,4 carts:powerrail
    set 8,1,5 carts:powerrail
    set 8,2,6 8,2,8 carts:powerrail
    set 8,2,9 8,2,30 carts:brakerail
  )");
  game.play(board_at_origin);
  game.play(R"(
    punch @carts:cart
    step 10
    objects 1 velocity
    = [0,0,0]
    objects 1 pos 1
    = 8
    objects 1 pos 2
    = 2
  )");
  // From 7 nodes a second, a brake of 3 needs a little over 8 nodes.
  EXPECT_NEAR(game.ask_number("objects 1 pos 3"), 17, 1);
}

TEST(Carts, TakeTheSwitchThatTheDriverChooses) {
  // Heading for +x, left is +z and right is -z, so the sign of the final z tells the branch taken
  // at the crossing. Without a key the cart goes straight on and z stays 0.
  const std::pair<const char*, int> cases[] = {{"", 0}, {"left", 1}, {"right", -1}};
  for (const auto& [key, side] : cases) {
    Scenario game;
    game.run("set 0,0,0 10,0,0 carts:rail");
    game.run("set 2,0,-10 2,0,10 carts:rail");
    game.play(board_at_origin);
    game.run(concat("keys ", key));
    game.run("punch @carts:cart");
    game.run("step 10");
    EXPECT_EQ(math::sign(game.ask_number("objects 1 pos 3")), side) << key;
  }
}

TEST(Carts, FindTheParametersOfARailRegisteredIntoAnotherNamespace) {
  Scenario game({.test_mod = [](Core& core) {
    carts::Carts& carts = *core.globals.find<carts::Carts>("carts");
    NodeDef def{.description = "Lift Rail", .tiles = {"lift_rail.png"}, .groups = carts.get_rail_groups()};
    // The leading colon permits a name outside the mod's own namespace and is not part of the
    // node's name. The parameters have to be found under "lifts:rail", or the cart would roll to a
    // stop and never reach 7.
    carts.register_rail(":lifts:rail", std::move(def), carts::RailParams{.acceleration = 5});
  }});
  game.run("set 0,0,0 60,0,0 lifts:rail");
  game.play(board_at_origin);
  game.play(R"(
    punch @carts:cart
    step 5
    objects 1 velocity
    = [7,0,0]
  )");
}

TEST(Carts, CarryDroppedItemsAndArePickedUpBySneaking) {
  Scenario game;
  game.run("set 0,0,0 20,0,0 carts:rail");
  game.play(board_at_origin);
  // Lies at the cart's position, so the punch takes it along. It is object 2 while the cart
  // exists, and object 1 once the cart has been picked up.
  game.core().objects.add_item({0, 0.3, 0}, "default:stick");
  game.play(R"(
    punch @carts:cart
    step 3
  )");
  EXPECT_GT(game.ask_number("objects 2 pos 1"), 3);
  game.play(R"(
    keys sneak
    punch @carts:cart
    inv 1
    = "carts:cart"
    player attached
    = null
    objects 1 item
    = "default:stick"
  )");
}

TEST(Carts, RenewTheirRollingSoundOnceASecondRatherThanEveryStep) {
  Scenario game;
  game.run("set 0,0,0 100,0,0 carts:powerrail");
  game.play(board_at_origin);
  // Takes out the sounds of placing and boarding, so that only those of the ride are counted.
  game.ask("effects sounds");
  game.play("punch @carts:cart\nstep 10 0.25");
  const auto sounds = nlohmann::json::parse(game.ask("effects sounds"));
  // The first step starts the count of a second, and each renewal waits for the step after it.
  EXPECT_EQ(std::ranges::count_if(sounds, [](const auto& sound) { return sound.at("name") == "carts_cart_moving"; }),
            7);
}

TEST(Carts, ReadNoNodeWhileTheyRunOnWithinOneNode) {
  Scenario game;
  game.run("set 0,0,0 20,0,0 carts:rail");
  game.play(board_at_origin);
  // After the punch the cart does 2 nodes a second, so this step takes it to about x = 0.1. The
  // next one ends near 0.2, still in the same node, and needs no read. Half a second more carries
  // it into the next node, where the rails must be looked up.
  game.play("punch @carts:cart\nstep 0.05");
  EXPECT_EQ(map_uses(game, [&] { game.run("step 0.05"); }).node_reads, 0);
  EXPECT_GT(map_uses(game, [&] { game.run("step 0.5"); }).node_reads, 0);
}

TEST(Carts, AreKeptWhereNoneCanBeAdded) {
  Scenario game;
  game.play(R"(
    set 0,0,0 default:stone
    hold carts:cart
    place 0,0,0
    inv 1
    = "carts:cart"
    effects sounds
    = []
  )");
}

TEST(Carts, KeepTheirStartingStateUnlessTheirStaticDataBeginsWithReturn) {
  // The text has to begin with "return" exactly. Even one space or line break before it, or a
  // value that is not a table, leaves railtype unset and old_dir at +x.
  const struct {
    const char* data;
    std::optional<int> railtype;
    Vector old_dir;
  } cases[] = {
      {"return {railtype = 2, old_dir = {x = 0, y = 0, z = -1}}", 2, {0, 0, -1}},
      {" return {railtype = 2, old_dir = {x = 0, y = 0, z = -1}}", std::nullopt, {1, 0, 0}},
      {"\nreturn {railtype = 2}", std::nullopt, {1, 0, 0}},
      {"return 2", std::nullopt, {1, 0, 0}},
      {"", std::nullopt, {1, 0, 0}},
  };
  Scenario game;
  for (const auto& [data, railtype, old_dir] : cases) {
    const auto* cart = game.core().objects.add_entity({}, "carts:cart", data).as<carts::Cart>();
    ASSERT_TRUE(cart) << data;
    EXPECT_EQ(cart->railtype, railtype) << data;
    EXPECT_EQ(cart->old_dir, old_dir) << data;
  }
}

TEST(Track, TurnsBackOnlyWithoutASwitchAndCorrectsAPathPastABend) {
  using carts::Switch;
  Scenario game;
  game.run("set 0,0,0 2,0,0 carts:rail");
  const carts::Track track(game.core());
  const Vector east{1, 0, 0};
  // The rail ends at x = 2, so the only way on is back, unless the caller allows forwards only,
  // which gives a zero direction.
  EXPECT_EQ(track.get_rail_direction({2, 0, 0}, east).dir, -east);
  EXPECT_EQ(track.get_rail_direction({2, 0, 0}, east, Switch::forwards_only).dir, Vector::zero());
  // With 2 as the second argument, the plain rail at the origin no longer counts as a rail.
  EXPECT_FALSE(carts::Track(game.core(), 2).is_rail({}));

  game.run("set 2,0,1 2,0,5 carts:rail");
  // At 2.2 the cart is still within the node of the bend, so there is nothing to correct. At 3 it
  // has run one node past it. Three rails from the origin along the track lead to z = 1 beyond the
  // bend, and that is where it is put back.
  EXPECT_FALSE(track.pathfinder({2.2, 0, 0}, {{}, east}, 3, Switch::none));
  EXPECT_EQ(track.pathfinder({3, 0, 0}, {{}, east}, 3, Switch::none).value().pos, (Vector{2, 0, 1}));
}

TEST(Track, MakesTwelveRailTestsAtMostForAWayAndLoadsOnlyWhatIsNotLoaded) {
  Scenario game;
  const Vector uphill{1, 1, 0};
  // No rails are laid, so no candidate ends the search early. Holding both side keys adds the most
  // candidates, which makes this the costliest case.
  for (const PlayerControl keys : {PlayerControl{}, PlayerControl{.left = true, .right = true}}) {
    const carts::Track track(game.core(), {}, keys);
    const MapUses uses = map_uses(game, [&] { EXPECT_EQ(track.get_rail_direction({}, uphill).dir, Vector::zero()); });
    EXPECT_LE(uses.node_reads, 12);
    EXPECT_EQ(uses.bulk_reads, 0);
  }

  // Nothing is loaded this far out, so the single read fails and one bulk read follows. The loop
  // above must not need any.
  const Vector far_away{0, 0, 3000};
  const MapUses uses = map_uses(game, [&] { EXPECT_FALSE(carts::Track(game.core()).is_rail(far_away)); });
  EXPECT_EQ(uses, (MapUses{.node_reads = 1, .bulk_reads = 1}));
}

}  // namespace
}  // namespace keldra
