/*
 * Checks helpers that turn directions, positions, colours and areas into numbers or strings and
 * back, along with a few calls that need a running game. The conversions are tested by round trips
 * and by fixed numbers for ties and out-of-range input. Tests that need a world build their own
 * SmallGame, so no state passes from one to the next, and some put a hook into its core to record
 * which positions a helper asks about.
 */
#include "builtin/game/item/placing.h"
#include "builtin/game/item_s.h"
#include "builtin/game/misc.h"
#include "builtin/game/misc_s.h"
#include "builtin/game/protection.h"
#include "builtin/game/voxelarea.h"
#include "tests/game/small_game.h"

namespace keldra {
namespace {

TEST(Directions, EveryFacingThatIsFoundPointsTheWayThatWasAsked) {
  const Vector sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector side : sides) {
    // Without the second argument height is ignored: five up against one sideways still gives the
    // sideways facing.
    EXPECT_EQ(facedir_to_dir(dir_to_facedir(side.above(5))), side);
    EXPECT_EQ(wallmounted_to_dir(dir_to_wallmounted(side)), side);
    for (const Vector vertical : {Vector{0, 1, 0}, Vector{0, -1, 0}}) {
      // With it the larger part wins, here 2 up or down against 1 sideways.
      EXPECT_EQ(facedir_to_dir(dir_to_facedir(side + vertical * 2, true)), vertical);
      EXPECT_EQ(wallmounted_to_dir(dir_to_wallmounted(side + vertical * 2)), vertical);
    }
  }
  // Ties: x does not win over z, and y does not win over x, since {1, 1, 0} gives 1, which is +x.
  EXPECT_EQ(dir_to_facedir({1, 0, 1}), 0);
  EXPECT_EQ(dir_to_facedir({1, 1, 0}, true), 1);
  EXPECT_EQ(dir_to_facedir({-1, -2, 0}, true), 19);
  EXPECT_EQ(dir_to_facedir({0, 2, -1}, true), 6);
  EXPECT_EQ(dir_to_wallmounted({}), 4);
  // Facings run from 0 to 23, so 25 has no direction, while 33 is 32 + 1: the bits above the low
  // five are set aside, which leaves facing 1.
  EXPECT_FALSE(facedir_to_dir(25));
  EXPECT_EQ(facedir_to_dir(33), sides[0]);
  EXPECT_FALSE(wallmounted_to_dir(7));
  // 77 is 72 + 5; the low three bits are the direction, so 72 remains as the colour.
  EXPECT_EQ(strip_param2_color(77, ParamType2::colorwallmounted), 72);
  EXPECT_FALSE(strip_param2_color(77, ParamType2::facedir));
  // Each ^ becomes & inside the cube's arguments, and the omitted third face repeats the first.
  EXPECT_EQ(inventorycube("a^b", "c"), "[inventorycube{a&b{c{a&b");
}

TEST(PositionHashes, GoBothWays) {
  // Each axis is shifted by 32768 and takes 16 bits, x lowest and z highest: the last case is 1 +
  // 0 * 65536 + 2 * 4294967296.
  const std::pair<Vector, std::int64_t> cases[] = {{{}, 140739635871744},
                                                   {Vector::all(-32768), 0},
                                                   {Vector::all(32767), 281474976710655},
                                                   {{-32767, -32768, -32766}, 8589934593}};
  for (const auto& [pos, hash] : cases) {
    EXPECT_EQ(hash_node_position(pos), hash);
    EXPECT_EQ(get_position_from_hash(hash), pos);
  }
}

TEST(VoxelArea, NumbersPositionsAndWalksABoxInside) {
  const VoxelArea area({{}, {2, 1, 1}});
  EXPECT_EQ(area.getVolume(), 12);
  // Indexes start at 1 and run along x, then y, then z: with 3 nodes in a row, (0,1,0) is 1 * 3 +
  // 0 + 1 = 4.
  EXPECT_EQ(area.index(0, 1, 0), 4);
  EXPECT_EQ(area.position(11), (Vector{1, 1, 1}));
  EXPECT_FALSE(area.containsi(13));
  std::vector<VoxelArea::Index> walked;
  for (const auto index : area.iter(1, 0, 0, 2, 1, 1)) walked.push_back(index);
  EXPECT_THAT(walked, testing::ElementsAre(2, 3, 5, 6, 8, 9, 11, 12));
  EXPECT_EQ(VoxelArea().getVolume(), 0);
}

TEST(Png, NeedsAsManyPixelsAsItsSizeImplies) {
  SmallGame game;
  const Codecs& codecs = game.core().codecs;
  EXPECT_THAT(encode_png(codecs, 2, 2, std::vector<Color>(4)), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(error_of([&] { encode_png(codecs, 2, 2, std::vector<Color>(3)); }),
            "Incorrect length of 'data', width and height imply 16 bytes but 12 were provided");
}

TEST(Protection, AnAreaIsSampledAtBothEndsAndBetween) {
  SmallGame game;
  std::vector<double> asked;
  game.core().is_protected.set([&](Vector pos) {
    asked.push_back(pos.x);
    return pos.y == 5;
  });
  EXPECT_FALSE(is_area_protected(game.core(), {{10, 0, 0}, {}}, "ann"));
  // The corners were given in reverse, yet sampling starts at the lower one. The span of 10 is cut
  // into three equal steps, 0, 3.33, 6.67 and 10, which are then rounded.
  EXPECT_THAT(asked, testing::ElementsAre(0, 3, 7, 10));
  EXPECT_EQ(is_area_protected(game.core(), {{1, 0, 2}, {9, 5, 9}}, "ann"), (Vector{1, 5, 2}));
}

TEST(Protection, AnIntervalThatIsNoPositiveNumberIsRefused) {
  SmallGame game;
  bool asked = false;
  game.core().is_protected.set([&] { return asked = true; });
  // NaN is neither above nor below zero, so a plain test for interval <= 0 would let it through.
  for (const double interval : {0.0, -4.0, std::nan("")}) {
    EXPECT_EQ(error_of([&] { is_area_protected(game.core(), {{}, {10, 0, 0}}, "ann", interval); }),
              "Invalid area or interval given to core.is_area_protected")
        << interval;
  }
  EXPECT_FALSE(asked);
}

TEST(Forceloading, KeepsABlockUntilTheLastRequestIsTakenBack) {
  SmallGame game;
  const Vector far{1000, 0, 0};
  EXPECT_TRUE(game.core().forceload_block(far));
  // Both positions lie in the same 16-node block, which now has two requests, so freeing one must
  // leave it loaded.
  EXPECT_TRUE(game.core().forceload_block(far.above()));
  game.core().forceload_free_block(far);
  game.run("step 1");
  EXPECT_TRUE(game.core().map.get_node_or_nil(far));
}

TEST(PlayerHelpers, NumberRaillikeGroupsAndFindTheBoxAroundAPlayer) {
  SmallGame game;
  Core& core = game.core();
  EXPECT_EQ(core.raillike_group("rail"), 1);
  EXPECT_EQ(core.raillike_group("gunpowder"), 2);
  EXPECT_EQ(core.raillike_group("rail"), 1);

  game.run("move 1,2,3");
  EXPECT_EQ(get_player_radius_area(core, "singleplayer", 2), (Area{{-1, 0, 1}, {3, 4, 5}}));
  EXPECT_EQ(get_player_radius_area(core, "singleplayer"), (Area{{1, 2, 3}, {1, 2, 3}}));
  EXPECT_FALSE(get_player_radius_area(core, "nobody", 2));
}

TEST(OlderPlacing, DropsOneItemInFrontOfTheFace) {
  SmallGame game;
  ItemStack stack("test:block 3");
  const PointedThing pointed{.type = PointedType::node, .under = {2, 0, 0}, .above = {2, 1, 0}};
  EXPECT_EQ(item_place_object(game.core(), stack, WorldObject(), pointed).to_string(), "test:block 2");
  EXPECT_EQ(game.ask("objects 1 item"), "test:block");
  EXPECT_EQ(game.ask("objects 1 pos"), "[2,1,0]");
}

}  // namespace
}  // namespace keldra
