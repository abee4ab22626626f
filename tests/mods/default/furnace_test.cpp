/*
 * Tests the furnace as a machine driven by its node timer, with its state in the node's metadata
 * and its items in the lists src, fuel and dst. Most tests load it through load_furnace(), let
 * time pass with "step", and compare the output slots and the percentages in the infotext with
 * hand-worked numbers. Those rest on cobble cooking in 3 seconds and a coal lump burning for 40.
 * Others fill the output, swap the input or damage the metadata to reach the edges of the same
 * loop.
 */
#include "tests/mods/default/default_game.h"

namespace keldra::default_ {
namespace {

using testing::HasSubstr;

constexpr Vector furnace{0, 0, 0};

// The items go through the player's inventory and are transferred from there, so that the
// furnace's own slot rules apply, and the player's first two slots are free again afterwards.
void load_furnace(Scenario& game, std::string_view src, std::string_view fuel) {
  game.play(fmt::format(R"(
    set 0,0,0 default:furnace 2
    put main:1 {}
    put main:2 {}
    transfer main:1 0,0,0:src:1
    transfer main:2 0,0,0:fuel:1
  )",
                        src, fuel));
}

// Adds an item that takes 20 seconds to cook, far longer than cobble, and a fuel that burns for 5
// seconds and leaves an empty can behind.
void add_test_recipes(Core& core) {
  for (const char* item : {"test:slow", "test:oil", "test:can"}) core.register_craftitem(item, {});
  core.crafting.register_craft(CookingRecipe{.output = "default:flint", .recipe = "test:slow", .cooktime = 20});
  core.crafting.register_craft(
      FuelRecipe{.recipe = "test:oil", .burntime = 5, .replacements = {{"test:oil", "test:can"}}});
}

// After 4 seconds one cobble is done and the next has had 1 second of 3, hence 33%. The coal has
// burnt 4 of its 40 seconds, hence 90%.
TEST(Furnace, CooksShowsItsProgressAndBurnsOut) {
  DefaultGame game;
  load_furnace(game, "default:cobble 2", "default:coal_lump");
  game.play(R"script(
    node 0,0,0 meta infotext
    = "Furnace inactive\n(Item: Empty; Fuel: Empty)"
    step 4
    node 0,0,0 name
    = "default:furnace_active"
    node 0,0,0 lists dst 1
    = "default:stone"
    node 0,0,0 meta infotext
    = "Furnace active\n(Item: 33%; Fuel: 90%)"
  )script");
  EXPECT_THAT(
      game.ask("node 0,0,0 meta formspec"),
      HasSubstr("fire_bg.png^[lowpart:90:default_furnace_fire_fg.png]image[3.75,1.5;1,1;gui_furnace_arrow_bg.png"
                "^[lowpart:33:gui_furnace_arrow_fg.png^[transformR270]list[context;dst;"));

  // The remaining 36 seconds run in the restarted game, so the fire can only end on time if its
  // progress was saved with the world.
  game.restart();
  game.play(R"script(
    step 36
    node 0,0,0 meta infotext
    = "Furnace active\n(Item: Empty; Fuel: 0%)"
    step 1
    node 0,0,0 name
    = "default:furnace"
    node 0,0,0 param2
    = 2
    node 0,0,0 timer
    = null
    node 0,0,0 lists dst 1
    = "default:stone 2"
  )script");
}

TEST(Furnace, CracklesOnTheFirstRunAndOnEveryFifth) {
  DefaultGame game;
  load_furnace(game, "default:cobble", "default:coal_lump");
  std::vector<int> crackling;
  for (int run = 1; run <= 11; ++run) {
    game.play("step 1");
    if (std::ranges::count(game.take_sounds(), "default_furnace_active") > 0) crackling.push_back(run);
  }
  // The sound falls on the first run and then on multiples of five, not five runs after the first.
  // Going on to run 11 rules out the series 1, 6, 11.
  EXPECT_THAT(crackling, testing::ElementsAre(1, 5, 10));
}

// All 7200 seconds arrive in a single step. The 23 stones take 23 * 3 = 69 seconds, so it is the
// wood that sets the limit, neither the 99 cobble nor the time.
TEST(Furnace, CatchesUpOnHoursInOneRun) {
  DefaultGame game;
  load_furnace(game, "default:cobble 99", "default:wood 10");
  game.play(R"script(
    step 7200 7200
    node 0,0,0 lists dst 1
    = "default:stone 23"
    node 0,0,0 meta infotext
    = "Furnace inactive\n(Item: 0%; Fuel: Empty)"
  )script");
}

// The fire is held, not just the item: of 60 seconds only the 3 for cooking are burnt, and 37 of
// 40 is 92.5%, shown as 93%. Once a slot is free, the finished stone moves there in the next
// second.
TEST(Furnace, WaitsWithoutBurningWhileTheOutputIsFull) {
  DefaultGame game;
  load_furnace(game, "default:cobble", "default:coal_lump");
  game.core().map.get_meta(furnace).get_inventory().set_list("dst", ItemList(4, "default:dirt"));
  game.play(R"script(
    step 60
    node 0,0,0 meta infotext
    = "Furnace active\n(Item: 100% (output full); Fuel: 93%)"
    transfer 0,0,0:dst:3 main:1
    step 1
    node 0,0,0 lists dst 3
    = "default:stone"
  )script");
}

// The 15 seconds spent on the slow item exceed the 3 that cobble needs, and 3 - 15 would give a
// step of -12. The surplus finishes one cobble and no more; the next second brings the second to
// 33%. Fuel at 60% means that 16 of 40 seconds are burnt, so the clock went forward.
TEST(Furnace, NeverRunsBackwardsForAQuickerItem) {
  DefaultGame game({.test_mod = add_test_recipes});
  load_furnace(game, "test:slow", "default:coal_lump");
  game.play(R"script(
    step 15
    put 0,0,0:src:1 default:cobble 9
    step 1
    node 0,0,0 lists dst 1
    = "default:stone"
    node 0,0,0 meta infotext
    = "Furnace active\n(Item: 33%; Fuel: 60%)"
  )script");
}

TEST(Furnace, PutsOutWhatAFuelLeavesOrDropsIt) {
  DefaultGame game({.test_mod = add_test_recipes});
  load_furnace(game, "test:slow", "test:oil 2");
  game.play(R"(
    step 1
    node 0,0,0 lists dst 1
    = "test:can"
  )");
  // This overwrites the first can, so the one found in the world afterwards comes from the second
  // oil, which is lit when the first has burnt its 5 seconds.
  game.core().map.get_meta(furnace).get_inventory().set_list("dst", ItemList(4, "default:dirt"));
  game.play(R"(
    step 5
    node 0,0,0 lists fuel 1
    = ""
    objects 1 item
    = "test:can"
  )");
}

// Dirt is refused as fuel, and the output slot accepts nothing from a player, not even from the
// furnace's own input. The wood is not lit for an item that cannot be cooked. A furnace with
// contents cannot be dug, and protection stops taking from it.
TEST(Furnace, GuardsItsSlotsAndYieldsThemToABlast) {
  DefaultGame game;
  game.play(R"script(
    set 0,0,0 default:furnace
    put main:1 default:pick_steel
    put main:2 default:dirt
    put main:3 default:wood 2
    transfer main:2 0,0,0:fuel:1
    transfer main:2 0,0,0:dst:1
    transfer main:3 0,0,0:fuel:1
    node 0,0,0 meta infotext
    = "Furnace is empty"
    transfer main:2 0,0,0:src:1
    transfer 0,0,0:src:1 0,0,0:dst:1
    step 1
    node 0,0,0 meta infotext
    = "Furnace inactive\n(Item: Not cookable; Fuel: 0%)"
    dig 0,0,0
    protect 0,0,0 0,0,0 ann
    transfer 0,0,0:fuel:1 main:3
    node 0,0,0 lists
    = {"src": ["default:dirt"], "fuel": ["default:wood 2"], "dst": ["", "", "", ""]}
  )script");
  // The blast goes ahead in spite of ann's protection and yields the contents before the furnace
  // itself.
  EXPECT_EQ(game.def_at(furnace).on_blast(furnace, 1), (ItemList{"default:dirt", "default:wood 2", "default:furnace"}));
  EXPECT_EQ(game.name_at(furnace), "air");
}

// Values that are not finite or not numbers must not spoil the sums. The outcome is that of a
// fresh furnace after 3 seconds: one stone made and one of five lumps used.
TEST(Furnace, SurvivesDamagedMetadata) {
  DefaultGame game;
  load_furnace(game, "default:cobble", "default:coal_lump 5");
  game.play(R"(
    meta 0,0,0 fuel_time nan
    meta 0,0,0 fuel_totaltime inf
    meta 0,0,0 src_time x
    meta 0,0,0 timer_elapsed 1e300
    step 3
    node 0,0,0 lists
    = {"src": [""], "fuel": ["default:coal_lump 4"], "dst": ["default:stone", "", "", ""]}
  )");
}

}  // namespace
}  // namespace keldra::default_
