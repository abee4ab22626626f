/*
 * Checks the tabbed inventory form against a running game. The fixture's pages append their
 * callbacks to `events` and draw their title last in the form, so a test sees both what was shown
 * and in which order pages were left and entered. Tests change pages through the API or submitted
 * form fields, then read the form back from the player.
 */
#include <gmock/gmock.h>

#include "mods/sfinv/forms.h"
#include "tests/support/error_of.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

using sfinv::Sfinv;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class SfinvTest : public testing::Test {
 protected:
  /// A page that notes what happens to it.
  sfinv::SfinvPageDef page(const std::string& title) {
    return {.title = title,
            .get = [title](WorldObject, const sfinv::SfinvContext& context) { return make_formspec(context, title); },
            .on_player_receive_fields = [this, title] { events.push_back("fields " + title); },
            .on_enter = [this, title] { events.push_back("enter " + title); },
            .on_leave = [this, title] { events.push_back("leave " + title); }};
  }
  std::string form() { return game.ask("player inventory_form"); }

  // Declared before `game`, so it outlives the game whose page callbacks write to it. `pages` and
  // `player` come from `game` and must follow it.
  Strings events;
  Scenario game{{.without = {"creative", "kqg_craftguide"}}};
  Sfinv& pages = *game.core().globals.find<Sfinv>("sfinv");
  WorldObject player = game.core().objects.get_player_by_name("singleplayer");
};

TEST_F(SfinvTest, TabsSwitchPagesAndAbsurdOnesChangeNothing) {
  EXPECT_THAT(form(), HasSubstr("list[current_player;craft;"));
  EXPECT_THAT(form(), Not(HasSubstr("tabheader")));
  pages.register_page("test:a", page("A"));
  pages.register_page("test:hidden", page("Hidden"));
  pages.register_page("test:b", page("B"));
  pages.override_page("test:hidden", {.is_in_nav = [] { return false; }});
  pages.set_page(player, "test:hidden");
  // A page hidden from the tabs can still be shown; the header then marks tab 1.
  EXPECT_EQ(form(), "size[8,9.1]tabheader[0,0;sfinv_nav_tabs;Crafting,A,B;1;true;false]Hidden");

  // Tab 3 of Crafting, A and B is B. The others are out of range, fractional or not numbers, and
  // must add no event.
  for (const char* tab : {"3", "0", "-1", "1.5", "4", "1e300", "nan", "x", ""}) {
    game.play(concat(R"(submit "" sfinv_nav_tabs=)", tab));
  }
  game.play("submit other:form x=1\nsubmit \"\" x=1");
  EXPECT_EQ(form(), "size[8,9.1]tabheader[0,0;sfinv_nav_tabs;Crafting,A,B;3;true;false]B");
  EXPECT_EQ(events, (Strings{"enter Hidden", "leave Hidden", "enter B", "fields B"}));
}

TEST_F(SfinvTest, AMissingPageFallsBack) {
  const auto show_missing_page = [&] {
    pages.set_context(player, {.page = "test:gone"});
    pages.set_player_inventory_formspec(player);
  };
  show_missing_page();
  EXPECT_EQ(pages.get_page(player), "sfinv:crafting");
  EXPECT_THAT(game.take_log(), Contains(R"(WARNING: [sfinv] Couldn't find "test:gone" so switching to homepage)"));

  // With the homepage gone too, the fallback has nowhere to go and raises an error, until a page
  // named "404" exists.
  pages.get_homepage_name.set([] { return "test:no_home"; });
  EXPECT_EQ(error_of(show_missing_page), "[sfinv] Invalid homepage");
  pages.set_player_inventory_formspec(player);
  EXPECT_EQ(form(), "");

  pages.register_page("404", page("Lost"));
  show_missing_page();
  EXPECT_THAT(form(), testing::EndsWith("]Lost"));
}

TEST_F(SfinvTest, RefusesFaultyPages) {
  EXPECT_EQ(error_of([&] { pages.register_page("sfinv:crafting", page("A")); }),
            R"(Attempt to register already registered sfinv page "sfinv:crafting")");
  EXPECT_EQ(error_of([&] { pages.register_page("test:a", {}); }), "Invalid sfinv page. Def requires a get function.");
  // The refused registration above must leave nothing behind, so "test:a" is still unknown here.
  EXPECT_EQ(error_of([&] { pages.override_page("test:a", {}); }),
            R"(Attempt to override sfinv page "test:a" which does not exist.)");
}

}  // namespace
}  // namespace keldra
