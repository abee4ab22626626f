/*
 * Checks the creative inventory in single-player games: which tabs appear, what can be taken or
 * thrown away, and how searching and paging work. Creative mode comes either from the privilege,
 * which can be granted and revoked during play, or from the server setting. Tests submit form
 * fields and read back the form text or the inventory slots.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const TextMap<std::string> creative_server{{"creative_mode", "true"}};

TEST(Creative, ThePrivilegeBringsTheTabsAndFreeBuilding) {
  Scenario game;
  const auto form = [&] { return game.ask("player inventory_form"); };
  EXPECT_THAT(form(), HasSubstr(";Crafting,Recipes;1;"));
  game.play("/grantme creative\nstep 0.05");
  EXPECT_THAT(form(), HasSubstr(";Crafting,All,Nodes,Tools,Items,Recipes;1;"));

  // Dug dirt is not added because the player already has some, while wood is new and is added. The
  // privilege is then revoked with the fourth tab, Tools, still open. The player must fall back to
  // the first tab, take nothing more from the creative list, and use up the dirt when placing it.
  game.play(R"(
    set 5,0,0 default:dirt
    hold default:dirt
    place 5,0,0
    dig 5,1,0
    inv 1
    = "default:dirt"
    set 5,1,0 default:wood
    dig 5,1,0
    inv 2
    = "default:wood"
    submit "" sfinv_nav_tabs=4
    /revokeme creative
    step 0.05
    transfer detached:creative_singleplayer:main:1 main:3
    inv 3
    = ""
    place 5,0,0
    inv 1
    = ""
  )");
  EXPECT_THAT(form(), HasSubstr(";Crafting,Recipes;1;"));
}

TEST(Creative, ACreativeServerHasAStrongHandAnEndlessSupplyAndATrash) {
  Scenario game({.settings = creative_server});
  // The list never runs out, so the same slot gives stone twice. Putting an item back into it is
  // refused and the stack stays in slot 3. The trash accepts the item and destroys it, so nothing
  // can be taken out again.
  game.play(R"(
    set 5,0,0 default:obsidian
    dig 5,0,0
    node 5,0,0 name
    = "air"
    submit "" creative_filter=Stone key_enter_field=creative_filter
    transfer detached:creative_singleplayer:main:1 main:2
    transfer detached:creative_singleplayer:main:1 main:3
    inv 3
    = "default:stone"
    transfer main:3 detached:creative_singleplayer:main:1
    transfer main:1 detached:trash:main:1
    transfer detached:trash:main:1 main:1
    inv 1
    = ""
    inv 3
    = "default:stone"
    submit "" sfinv_nav_tabs=4
    submit "" creative_filter=binoc creative_search=
    transfer detached:creative_singleplayer:main:1 main:1
    inv 1
    = "binoculars:binoculars"
  )");
  EXPECT_THAT(game.take_log(), Contains("ACTION: singleplayer takes default:stone from creative inventory"));
}

TEST(Creative, PagesWrapAround) {
  // Of the 70 items, 64 match "qqa", which needs two pages where all 70 need three. The other two
  // registrations should not match: one is excluded by its group, and the other has the text only
  // in its second line.
  const auto register_items = [](Core& core) {
    for (int n = 0; n < 70; ++n) {
      core.register_craftitem(concat("test:item", n), {.description = n < 64 ? "Qqa" : "Qqb"});
    }
    core.register_craftitem("test:hidden", {.description = "Qqa", .groups = {{"not_in_creative_inventory", 1}}});
    core.register_craftitem("test:second_line", {.description = "First\nQqa"});
  };
  // The rows build on one another, so their order matters. Searching again for the same text keeps
  // the page, a field sent together with quit is ignored, and changing the tab starts again at
  // page 1. "%[" would be an unfinished Lua pattern, so it has to be matched as plain text. It
  // finds nothing, and paging must cope with 0 pages.
  const struct {
    const char* fields;
    const char* label;
  } steps[] = {
      {"creative_search= creative_filter=qq", "1 / 3"},
      {"creative_prev=", "3 / 3"},
      {"creative_next=", "1 / 3"},
      {"creative_next=", "2 / 3"},
      {"creative_search=", "2 / 3"},
      {"creative_next= quit=true", "2 / 3"},
      {"sfinv_nav_tabs=5", "1 / 3"},
      {"creative_search= creative_filter=QQA", "1 / 2"},
      {"creative_prev=", "2 / 2"},
      {"creative_search= creative_filter=%[", "1 / 0"},
      {"creative_prev=", "1 / 0"},
  };
  Scenario game({.settings = creative_server, .test_mod = register_items});
  for (const auto& [fields, label] : steps) {
    game.play(concat(R"(submit "" )", fields));
    EXPECT_THAT(game.ask("player inventory_form"), HasSubstr(concat(";", label, "]"))) << fields;
  }
  // The filter is written back into the form, where its bracket has to be escaped.
  EXPECT_THAT(game.ask("player inventory_form"), HasSubstr(R"(creative_filter;;%\[])"));
  game.play(R"(submit "" creative_clear=)");
  EXPECT_THAT(game.ask("player inventory_form"), Not(HasSubstr("1 / 0")));
}

}  // namespace
}  // namespace keldra
