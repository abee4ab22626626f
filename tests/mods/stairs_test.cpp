/*
 * Checks how stairs and slabs are turned when placed, what they are crafted from and burn for, and
 * how other mods add or replace them. Placement tests set up nodes, place against them and compare
 * name and `param2`. The later ones read the registered items and the log, with a test mod that
 * calls the stairs API while the game starts.
 */
#include "mods/stairs/stairs.h"

#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(Stairs, TurnAwayFromThePlacerAndHangFromWhatIsPointedAtHigh) {
  struct Case {
    const char* feet;
    const char* look;
    const char* under;
    const char* above;
    int param2;
  };
  // The eye is 1.47 above the feet.
  const Case cases[] = {
      {"0,0,0", "1,-1,0", "3,0,0", "3,1,0", 1},           // a top face
      {"0,0,0", "1,1,0", "3,4,0", "3,3,0", 23},           // an underside
      {"0,-1.2,0", "1,0,0", "3,0,0", "2,0,0", 23},        // the upper half of a side
      {"0,-1.7,0", "1,0,0", "3,0,0", "2,0,0", 1},         // its lower half
      {"0,-5.17,0", "-1,0,0", "-3,-4,0", "-2,-4,0", 21},  // at y = -3.7
      {"0,-4.77,0", "0,0,-1", "0,-3,-3", "0,-3,-2", 2},   // at y = -3.3
      {"0.6,0.5,0", "-0.1,-2.2,0", "0,0,0", "1,0,0", 3},  // the side of the block underfoot
  };
  Scenario game;
  game.play("hold stairs:stair_wood 99");
  for (const Case& c : cases) {
    game.play(
        fmt::format("set {0} default:stone\nmove {1}\nlook {2}\nplace {0} {3}", c.under, c.feet, c.look, c.above));
    EXPECT_EQ(node_at(game, c.above), concat("stairs:stair_wood ", c.param2)) << c.feet;
    // The space must be free again, as other cases place into the same one.
    game.play(concat("set ", c.above, " air"));
  }
}

TEST(Slabs, LineUpWithTheSlabThatIsPointedAt) {
  struct Case {
    int pointed;
    const char* above;
    int param2;
  };
  Scenario game;
  game.play("hold stairs:slab_wood 7");
  // A slab on top of a hanging one is turned upright, 21 - 20 = 1, and one beneath an upright one
  // hangs, 2 + 20 = 22. Beside a slab, or with a rotation such as 9, the value is copied.
  for (const Case c : {Case{21, "0,1,0", 1}, {2, "0,-1,0", 22}, {21, "1,0,0", 21}, {3, "0,1,0", 3}, {9, "0,-1,0", 9}}) {
    game.play(fmt::format("set {0} air\nset 0,0,0 stairs:slab_stone {1}\nplace 0,0,0 {0}", c.above, c.pointed));
    EXPECT_EQ(node_at(game, c.above), concat("stairs:slab_wood ", c.param2));
  }
  // Five of the seven slabs are used by now. The third case left a slab at 1,0,0, and 0,0,1 is
  // bob's, so neither placement may take one of the remaining two.
  game.play(R"(
    place 0,0,0 1,0,0
    protect 0,0,1 0,0,1 bob
    place 0,0,0 0,0,1
    place
    inv 1
    = "stairs:slab_wood 2"
  )");
}

TEST(Stairs, AreCraftedFromTheirBlockAndBurnForTheirShareOfIt) {
  Scenario game;
  const ItemStack s = "default:stone";
  EXPECT_EQ(crafted(game, 3, {{}, {}, s, {}, s, s, s, s, s}), "stairs:stair_stone 8");
  EXPECT_EQ(crafted(game, 3, {{}, s, {}, s, {}, s, s, s, s}), "stairs:stair_inner_stone 7");
  EXPECT_EQ(crafted(game, 3, {{}, s, {}, s, s, s}), "stairs:stair_outer_stone 6");
  EXPECT_EQ(crafted(game, 3, {s, s, s}), "stairs:slab_stone 6");
  // Recycling loses nothing: six blocks make 8 stairs, and 8 stairs make two times 3 blocks. Three
  // blocks make 6 slabs, which give three back.
  EXPECT_EQ(crafted(game, 2, ItemList(4, "stairs:stair_stone")), "default:stone 3");
  EXPECT_EQ(crafted(game, 1, ItemList(2, "stairs:slab_stone")), "default:stone");

  const TextMap<double> times = {{"stair_wood", 5},  {"stair_inner_wood", 6}, {"stair_outer_wood", 4},
                                 {"slab_wood", 3},   {"slab_junglewood", 4},  {"stair_aspen_wood", 3},
                                 {"stair_straw", 2}, {"slab_stone", 0}};
  for (const auto& [name, time] : times) EXPECT_EQ(burn_time(game, Name("stairs:" + name)), time) << name;
}

TEST(Stairs, EveryMaterialHasFourShapesThatTakeAfterItsBlock) {
  Scenario game({.without = {"farming"}});
  int shapes = 0;
  for (const NodeDef* def : game.core().registered_nodes) {
    if (!def->name->str().starts_with("stairs:")) continue;
    ++shapes;
    // The last cell of a shape's first recipe holds the block it is made of; `at(0)` throws for a
    // shape without a recipe.
    const Name block = game.core().crafting.get_all_craft_recipes(def->name).at(0).items.back();
    EXPECT_TRUE(game.core().registered_nodes[block]) << block.str();
  }
  // 36 materials in four shapes; the number changes with each material added to the game.
  EXPECT_EQ(shapes, 144);
  game.play(R"(
    item stairs:stair_inner_desert_sandstone_brick description
    = "Inner Desert Sandstone Brick Stair"
    item stairs:stair_outer_steelblock tiles
    = [{"name": "default_steel_block.png", "backface_culling": true, "align_style": "world"}]
    item stairs:slab_pinewood tiles
    = [{"name": "default_pine_wood.png"}]
    item stairs:slab_obsidian_glass sunlight_propagates
    = true
  )");
}

TEST(Stairs, OtherModsRegisterTheirOwnAndAreWarnedOfOverwriting) {
  Scenario game({.test_mod = [](Core& core) {
    // The game has already registered "wood", so this second registration replaces its nodes and
    // must log a warning.
    const stairs::Material wood{.subname = "wood", .images = {TileDef{.name = "a.png", .backface_culling = false}}};
    mod_of<stairs::Stairs>(core, "stairs").register_stair_and_slab(wood, "Step", "Board");
  }});
  EXPECT_THAT(game.take_log(), testing::Contains("WARNING: Overwriting stairs node: stairs:slab_wood"));
  game.play(R"(
    item stairs:stair_outer_wood description
    = "Outer Step"
    item stairs:stair_wood tiles 1 backface_culling
    = false
  )");
}

// Registering a slab again warns of its older upside-down node as well.
TEST(Stairs, OlderUpsideDownNodesAreConvertedWhenThatIsSwitchedOn) {
  Scenario game({.settings = {{"enable_stairs_replace_abm", "true"}}, .test_mod = [](Core& core) {
                   mod_of<stairs::Stairs>(core, "stairs").register_slab({.subname = "stone"}, "Board");
                 }});
  EXPECT_THAT(game.take_log(),
              testing::IsSupersetOf({"WARNING: Overwriting stairs node: stairs:slab_stone",
                                     "WARNING: Overwriting stairs node: stairs:slab_stoneupside_down"}));
  // The conversion happens while the world runs, so time must pass. Rotation 1 upside down becomes
  // 23, as in the placement test.
  game.play("set 1,0,0 stairs:slab_woodupside_down 1\nstep 16 1");
  EXPECT_EQ(node_at(game, "1,0,0"), "stairs:slab_wood 23");
}

}  // namespace
}  // namespace keldra
