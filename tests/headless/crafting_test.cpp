/*
 * Checks which recipe a grid of items selects, what the result costs, and how crafting acts on a
 * player's inventory. The recipes are registered on a bare world while its mod loads; one test
 * then asks the crafting registry directly, the other moves items through the player's craft lists
 * by script.
 */
#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

void register_recipes(Core& core) {
  core.register_craftitem("test:oak", {.groups = Groups{{"wood", 1}, {"hard", 1}}});
  core.register_craftitem("test:fir", {.groups = Groups{{"wood", 1}}});
  for (const char* name : {"test:stick", "test:club", "test:paste", "test:water", "test:bucket", "test:coal"}) {
    core.register_craftitem(name, {});
  }
  core.register_tool("test:axe", {});
  core.register_alias("oak", "test:oak");

  // The club's rows have unequal lengths and empty cells: they are padded to a width of 2, as the
  // recipes query shows, and empty edges do not matter when matching. In the paste,
  // "group:wood,hard" asks for one item in both groups.
  const Recipe recipes[] = {
      ShapedRecipe{.output = "test:club", .recipe = {{"", ""}, {"oak"}, {"oak", ""}}},
      ShapedRecipe{.output = "test:stick 4", .recipe = {{"group:wood"}, {"group:wood"}}},
      ShapelessRecipe{.output = "test:paste",
                      .recipe = {"group:wood", "group:wood,hard", "test:water"},
                      .replacements = {{"test:water", "test:bucket"}}},
      CookingRecipe{.output = "test:coal", .recipe = "group:wood"},
      FuelRecipe{.recipe = "test:oak", .burntime = 9},
      FuelRecipe{.recipe = "group:wood", .burntime = 4},
      ToolRepairRecipe{.additional_wear = 0.25},
  };
  for (const Recipe& recipe : recipes) core.crafting.register_craft(recipe);
}

TEST(Crafting, FindsTheRecipeForAGrid) {
  Scenario game(bare_world(register_recipes));
  // Grids are 3 wide and may stop early. Two oaks in a column fit both club and stick, and the
  // club is expected. Oak and fir fit the paste only if the fir takes the plain wood place. Repair
  // adds what is left, 25536 + 35536 = 61072, so wear is 4464, plus a quarter of 65536 gives
  // 20848; at 60000 each the sum passes 65536 and nothing is made.
  const struct {
    CraftMethod method;
    ItemList grid;
    const char* makes;
    double time = 0;
  } cases[] = {
      {CraftMethod::normal, {"", "", "", "", "", "test:fir", "", "", "test:oak"}, "test:stick 4"},
      {CraftMethod::normal, {"test:oak", "", "", "oak"}, "test:club"},
      {CraftMethod::normal, {"test:oak", "test:oak"}, ""},
      {CraftMethod::normal, {"test:oak", "", "", "", "", "", "test:oak"}, ""},
      {CraftMethod::normal, {"test:oak", "test:water", "", "", "test:fir"}, "test:paste"},
      {CraftMethod::normal, {"test:fir", "test:water", "test:fir"}, ""},
      {CraftMethod::normal, {"test:axe 1 40000", "test:axe 1 30000"}, "test:axe 1 20848"},
      {CraftMethod::normal, {"test:axe 1 60000", "test:axe 1 60000"}, ""},
      {CraftMethod::normal, {}, ""},
      {CraftMethod::cooking, {"test:fir 5"}, "test:coal", 3},
      {CraftMethod::fuel, {"test:fir"}, "", 4},
      {CraftMethod::fuel, {"test:oak"}, "", 9},
      {CraftMethod::fuel, {"test:stone"}, ""},
  };
  for (const auto& [method, grid, makes, time] : cases) {
    const CraftResult result = game.core().crafting.get_craft_result(method, 3, grid);
    EXPECT_EQ(std::pair(result.item.to_string(), result.time), std::pair(std::string(makes), time));
    // The input comes back unchanged exactly when nothing matched; fuel makes no item, so its time
    // has to be tested too.
    EXPECT_EQ(result.decremented_input == grid, result.item.is_empty() && time == 0) << makes;
  }
  game.play(R"(
    recipes test:club
    = [{"method": "normal", "width": 2, "items": ["", "", "test:oak", "", "test:oak", ""], "output": "test:club"}]
    recipes test:coal
    = [{"method": "cooking", "width": 3, "items": ["group:wood"], "output": "test:coal"}]
    recipes no:such_item
    = []
  )");
}

TEST(Crafting, UsesThePlayersGridAndLosesNothing) {
  Strings seen;
  Scenario game(bare_world([&](Core& core) {
    register_recipes(core);
    core.register_on_craft([&](ItemStack&, WorldObject, const ItemList& old_grid) {
      // Recorded before the failure, so the aborted attempt appears in the list as well.
      seen.push_back(old_grid[2].to_string());
      if (seen.size() == 1) fail("not yet");
    });
  }));
  // Taking the preview directly gives nothing. The failed craft uses up nothing. In the next one a
  // water is left in the slot, so the bucket goes to the main list; in the third the slot is empty
  // and the bucket stays there. The fourth finds no recipe.
  game.play(R"(
    put craft:1 test:oak 3
    put craft:2 test:fir 3
    put craft:3 test:water 2
    player lists craftpreview
    = ["test:paste"]
    transfer craftpreview:1 main:1
    craft
    error: mod
    craft
    inv 2
    = "test:bucket"
    craft
    craft
    inv 1
    = "test:paste 2"
    player lists craft
    = ["test:oak", "test:fir", "test:bucket", "", "", "", "", "", ""]
    player lists craftpreview
    = [""]
  )");
  // The same two waters are seen twice because the first attempt failed, and the fourth craft
  // never reaches the callback.
  EXPECT_THAT(seen, testing::ElementsAre("test:water 2", "test:water 2", "test:water"));

  // Tools do not stack, so 32 axes leave no room for the paste and the craft must leave the water
  // in place.
  game.core().objects.get_player_by_name("singleplayer")->get_inventory().set_list("main", ItemList(32, "test:axe"));
  game.play("put craft:3 test:water\n craft\n player lists craft 3\n = \"test:water\"");
}

}  // namespace
}  // namespace keldra
