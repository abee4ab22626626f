/*
 * Drives the craft guide as a player would, by submitting form fields, and looks for fragments of
 * the page that comes back. A submission changes the state kept for that player, such as the
 * chosen item, page and filter, so the order of calls within a test matters. The small set of
 * registered recipes fixes the expected counts.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

void register_recipes(Core& core) {
  for (const char* name : {"test:gadget", "test:slab", "test:raw"})
    core.register_craftitem(name, {.description = name});
  core.register_craftitem("test:cog", {.description = "Sprocket", .groups = {{"round", 1}, {"metal", 1}}});
  Crafting& crafting = core.crafting;
  crafting.register_craft(ShapedRecipe{.output = "test:gadget 2", .recipe = {{"group:wood", "group:round,metal"}}});
  crafting.register_craft(ShapelessRecipe{.output = "test:gadget", .recipe = {"test:raw", "test:raw", "test:cog"}});
  // Neither this recipe nor the next can be made, as no item matches. The guide skips both and
  // counts three recipes for the gadget instead of five.
  crafting.register_craft(ShapelessRecipe{.output = "test:gadget", .recipe = {"test:unregistered"}});
  crafting.register_craft(ShapelessRecipe{.output = "test:gadget", .recipe = {"group:nobody"}});
  crafting.register_craft(CookingRecipe{.output = "test:gadget", .recipe = "test:raw", .cooktime = 7.5});
  // Four items in one row are wider than the guide can draw, so it shows a message instead of the
  // grid.
  crafting.register_craft(ShapedRecipe{.output = "test:slab", .recipe = {Names(4, "test:raw")}});
  crafting.register_craft(FuelRecipe{.recipe = "test:raw"});
}

// Gives each test a game of its own, so no click or filter carries over. The game member is built
// before the constructor body runs, which lets the body open the guide's tab at once.
class CraftGuide : public testing::Test {
 protected:
  CraftGuide() { submit("sfinv_nav_tabs=2"); }

  /// The page after the submission.
  std::string submit(std::string_view fields) {
    game.play(concat(R"(submit "" )", fields));
    return game.ask("player inventory_form");
  }

  Scenario game{{.test_mod = register_recipes}};
};

TEST_F(CraftGuide, DrawsEachKindOfRecipe) {
  EXPECT_THAT(submit("test:gadget="),
              AllOf(HasSubstr("Recipe 1 of 3"), HasSubstr("[1.5,6.6;1.05,1.05;default:wood;default:wood.wood;\nG]"),
                    HasSubstr("tooltip[default:wood.wood;Any wood planks]"),
                    HasSubstr(R"(tooltip[test:cog.round+metal;Any item belonging to the group(s): metal\, round])"),
                    HasSubstr("[4.5,6.6;1.05,1.05;test:gadget 2;test:gadget;]")));
  // Going back from the first recipe wraps round to the third, the cooking one. Fuel has no page
  // of its own here and shows up in the tooltip.
  EXPECT_THAT(submit("recipe_prev="), AllOf(HasSubstr("Recipe 3 of 3"), HasSubstr("Cooking time: 7.5"),
                                            HasSubstr("[2.5,6.6;1.05,1.05;test:raw;test:raw;]"),
                                            HasSubstr("tooltip[test:raw;test:raw\nFuel]")));
  EXPECT_THAT(submit("recipe_prev="), AllOf(HasSubstr("Shapeless"), HasSubstr("[2.5,5.6;1.05,1.05;test:raw;"),
                                            HasSubstr("[1.5,6.6;1.05,1.05;test:cog;")));
  EXPECT_THAT(submit("test:slab="), AllOf(HasSubstr("Recipe is too big to be displayed."),
                                          Not(HasSubstr("crafting_arrow")), Not(HasSubstr("recipe_next"))));
}

TEST_F(CraftGuide, ASecondClickShowsUsages) {
  EXPECT_THAT(submit("test:cog.round+metal="), HasSubstr("No recipes.\nClick again to show usages."));
  EXPECT_THAT(submit("recipe_next="), HasSubstr("No recipes."));
  // The plain cog counts as a second click on the same item, though the first came through the
  // button of a group ingredient. Its two usages are the shaped recipe, by its groups, and the
  // shapeless one.
  EXPECT_THAT(submit("test:cog="),
              AllOf(HasSubstr("Usage 1 of 2"), HasSubstr("[2.5,6.6;1.05,1.05;test:cog;test:cog;]")));
  submit("test:raw=");
  // The three usages are the shapeless, the cooking and the slab recipe.
  EXPECT_THAT(submit("test:raw="), HasSubstr("Usage 1 of 3"));
  submit("no:such_item=");
  EXPECT_THAT(submit("no:such_item="), HasSubstr("No usages.\nClick again to show recipes."));
}

TEST_F(CraftGuide, SearchesAndPages) {
  const std::string first_page = submit("");
  EXPECT_THAT(submit("next="), HasSubstr(";2 / "));
  // An empty search without a filter changes nothing, so the guide stays on page 2. Two steps back
  // then lead over page 1 to the last page.
  EXPECT_THAT(submit("search="), HasSubstr(";2 / "));
  submit("prev=");
  EXPECT_THAT(submit("prev="), HasSubstr(";wool:white;"));
  EXPECT_EQ(submit("next="), first_page);

  EXPECT_THAT(submit("filter=SPROCK key_enter_field=filter"),
              AllOf(HasSubstr("[0,0;1.05,1.05;test:cog;"), Not(HasSubstr("[1,0;")), HasSubstr(";1 / 1]")));
  // The filter is plain text, not a pattern: as a pattern it would match everything.
  EXPECT_THAT(submit("filter=.* search="), AllOf(HasSubstr("No items to show."), HasSubstr(";1 / 1]")));
  submit("test:gadget=");
  EXPECT_EQ(submit("clear="), first_page);
}

}  // namespace
}  // namespace keldra
