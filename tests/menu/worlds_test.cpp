/*
 * Drives the main menu's world handling through button presses: listing, starting, creating and
 * deleting worlds, and the settings that go with them. A test first puts worlds, games and
 * settings in place, then calls open() and sends field names with press(). It reads the outcome
 * from the page text, the settings, gamedata, the log or the files on disk. The list on screen is
 * filtered by game and sorted without regard to case, while worlds are started and remembered by
 * raw index, a position in the full list, so many checks turn on keeping the two apart.
 */
#include "builtin/mainmenu/common/worlds.h"

#include "builtin/fstk/tabview.h"
#include "builtin/mainmenu/dlg_delete_world.h"
#include "builtin/mainmenu/tab_online/tab.h"
#include "headless/world/world_file.h"
#include "tests/menu/menu_fixture.h"

namespace keldra {
namespace {

class Worlds : public MenuFixture {
 protected:
  // Gives the names in display order, after the filter by game. A position here is not a raw
  // index.
  Strings listed() {
    Strings names;
    for (const WorldSpec& world : menu().menudata.worldlist.get_list()) names.push_back(world.name);
    return names;
  }
  // Needs an open menu that shows the world list. An empty name asks for a generated one. A
  // refusal shows up only in take_error(), which the caller has to check.
  void create(const std::string& name) {
    press("world_create");
    press("world_create_confirm", {{"te_world_name", name}});
  }
};

// In the full list A is 1, Zoo is 2 and "b;]" is 3. The filter drops A, which names another game,
// and sorting puts "b;]" first, so it is row 1 on screen but must be started as world 3.
TEST_F(Worlds, OfTheCurrentGameAreListedAndStartedByRawIndex) {
  add_world("A", "gameid = other");
  add_world("Zoo");
  add_world("b;]");
  open();
  EXPECT_EQ(setting("menu_last_game"), "keldra");
  EXPECT_EQ(engine.screen.topleft_text, "Keldra Game");
  EXPECT_THAT(listed(), ElementsAre("b;]", "Zoo"));
  // The semicolon and the bracket would end a formspec field or element, so the page must carry
  // them escaped. The field name that comes back in press() below is the plain one.
  EXPECT_THAT(page, HasSubstr(R"(image_button[0,0.4;12,1.7;blank.png;play_b\;\];]label[0.5,1;b\;\]])"));
  EXPECT_THAT(page, AllOf(HasSubstr(R"(;world_delete_b\;\];])"), HasSubstr(",6;scroll_container_worlds;vertical]")));

  // A exists but is filtered out, so a press of its button must not start anything.
  press("play_A");
  EXPECT_EQ(engine.screen.request, MenuRequest::stay);
  press("play_b;]");
  EXPECT_EQ(engine.screen.request, MenuRequest::start);
  EXPECT_EQ(gamedata.selected_world, 3);
  EXPECT_EQ(gamedata.singleplayer, true);
  EXPECT_THAT(take_log(), AllOf(Contains("ERROR: !!! index : 1"), Contains("ERROR: !!! world : 3")));
}

// With "gone" not installed there is no game to filter by, so worlds of different games are listed
// together and the caption is empty. Playing keeps the remembered game as it is. Only opening the
// create dialog replaces it with an installed one.
TEST_F(Worlds, AreNotFilteredByAGameThatIsNotInstalled) {
  add_world("a", "gameid = gone");
  add_world("b");
  settings.set("default_game", "gone");
  settings.set("maintab_LAST", "online");
  open();
  EXPECT_THAT(listed(), ElementsAre("a", "b"));
  EXPECT_EQ(engine.screen.topleft_text, "");
  press("play_a");
  EXPECT_EQ(setting("menu_last_game"), "gone");
  press("world_create");
  EXPECT_EQ(setting("menu_last_game"), "keldra");
}

TEST_F(Worlds, AGameBringsItsCaptionAndThemeUntilTheTabIsLeft) {
  write("games/other/game.conf", "title = Other\ndisabled_settings = !creative_mode,, !fly");
  write("games/other/menu/header.png", "");
  add_world("a");
  settings.set("menu_last_game", "other");
  // The comma operator runs open() first and then yields main_tab(), so the tab view is fetched
  // only once the menu exists.
  auto& view = dynamic_cast<TabView&>((open(), main_tab()));
  EXPECT_EQ(engine.screen.backgrounds[ThemeLayer::header], folder / "games/other/menu/header.png");
  // Throws away what opening has logged, so that the exact match below sees only the messages of
  // the refresh. The empty entry between the two commas in disabled_settings yields no message.
  take_log();
  engine.send_event("Refresh");
  EXPECT_THAT(take_log(), ElementsAre("ERROR: Invalid disabled setting in game.conf: fly"));

  // Leaving the tab has to undo all three effects of the game: the caption, the header image and
  // the filter. World a does not name "other" as its game, so seeing it listed shows that the
  // filter is gone.
  view.add(make_online_tab(menu()));
  view.set_tab("online");
  EXPECT_EQ(engine.screen.topleft_text, "");
  EXPECT_EQ(engine.screen.backgrounds[ThemeLayer::header], "textures/base/pack/menu_header.png");
  EXPECT_THAT(listed(), ElementsAre("a"));
}

TEST_F(Worlds, TheLastOneSharesItsModesWithTheSettings) {
  add_world("a", "creative_mode = true");
  add_world("b", "enable_damage = false\n");
  settings.set("server_announce", "yes");
  open();
  EXPECT_EQ(setting("enable_damage"), "false");
  // Values pass both ways. The world's own enable_damage goes into the settings, and the modes its
  // file lacks are appended from the settings, with "yes" kept as it was written.
  EXPECT_EQ(read("worlds/b/world.kq"), "enable_damage = false\ncreative_mode = false\nserver_announce = yes\n");

  // Makes a folder with something in it at the path of the temporary file, so the config cannot be
  // written. World a's creative_mode must reach the settings even so.
  write("worlds/a/world.kq.tmp/in_the_way", "");
  menu_worldkq_legacy(menu(), 1);
  EXPECT_THAT(take_log(), Contains("ERROR: Failed to write world config file"));
  EXPECT_EQ(setting("creative_mode"), "true");
}

TEST_F(Worlds, TheKeysRememberOneThatEnterStarts) {
  add_world("B");
  add_world("a", "creative_mode = true");
  open();
  press("key_enter");
  EXPECT_EQ(take_error(), "No world created or selected!");

  // The rows are "a" and "B", with raw indices 2 and 1. Down from row 1 reaches B, so 1 is stored.
  // Down from row 2 has nowhere to go and lands on row 1, so 2 is stored, as it is for up from row
  // 2.
  for (const auto& [row, key, raw_index] :
       {std::tuple{"1", "key_down", "1"}, {"2", "key_down", "2"}, {"2", "key_up", "2"}}) {
    // Puts a list on screen with the given row selected, since the key handler starts from the
    // selected row.
    engine.screen.update_formspec(concat("textlist[0,0;1,1;sp_worlds;a\\;,B;", row, "]"));
    press(key);
    EXPECT_EQ(setting("mainmenu_last_selected_world"), raw_index);
  }
  EXPECT_EQ(setting("creative_mode") + setting("load_mod_world1"), "truetrue");
  press("key_enter");
  EXPECT_EQ(gamedata.selected_world, 2);
}

TEST_F(Worlds, ANewOneHasTheTypedNameAndTheChosenMode) {
  add_world("z");
  settings.set("mg_flags", "nodungeons, caves");
  open();
  press("world_create");
  // Switching the mode redraws the dialog, so the name typed so far has to be carried over, with
  // its comma escaped. The two colours tell the chosen mode from the other one.
  press("cb_creative_mode", {{"te_world_name", "a,b"}});
  EXPECT_THAT(page, AllOf(HasSubstr("style[cb_enable_damage;bgcolor=#C576F6]"),
                          HasSubstr("style[cb_creative_mode;bgcolor=#A020F0]"), HasSubstr("te_world_name;;a\\,b]")));
  press("key_enter");
  EXPECT_EQ(read("worlds/a,b/world.kq"),
            "creative_mode = true\nenable_damage = false\ngameid = keldra\nmg_flags = caves,nodungeons\n");
  // The new world sorts before "z" and takes raw index 1, so the remembered index must be looked
  // up after the worlds have been read again.
  EXPECT_EQ(setting("mainmenu_last_selected_world"), "1");
  EXPECT_THAT(page, HasSubstr("play_a\\,b"));
}

// The highest number among this game's worlds is the 8 of world08, which gives world9. World10
// belongs to another game and is not counted, yet its name is taken, so the next attempt fails.
// The last step goes past what a 64-bit integer can hold, so the increment must not depend on one.
TEST_F(Worlds, AGeneratedNameFollowsTheHighestNumberOfTheGame) {
  for (const char* name : {"world1", "world3", "world08", "worldx", "world"}) add_world(name);
  add_world("world10", "gameid = other");
  open();
  create("");
  EXPECT_THAT(listed(), Contains("world9"));
  create("");
  EXPECT_EQ(take_error(), "A world named \"world10\" already exists");
  create("world99999999999999999999");
  create("");
  EXPECT_THAT(listed(), Contains("world100000000000000000000"));
}

TEST_F(Worlds, NoNameLeadsOutOfTheFolderOrOverOtherFiles) {
  write("worlds/notes/todo", "");
  open();
  // The braces with a length of 3 build a string with a null character inside, which a plain
  // literal would cut to "a". "notes" is a folder that is already there without being a world, and
  // 300 characters exceed the usual limit for a file name.
  for (const std::string& name :
       Strings{"..", "../x", (folder / "x").string(), "a/b", {"a\0b", 3}, "notes", std::string(300, 'x')}) {
    create(name);
    EXPECT_NE(take_error(), "none") << name;
  }
  // A name that led outside would have left a second folder, such as x, beside worlds.
  EXPECT_THAT(list_folders(folder), ElementsAre(folder / "worlds"));
  EXPECT_TRUE(engine.content.read_worlds().empty());
  EXPECT_EQ(setting("mainmenu_last_selected_world"), "unset");
}

TEST_F(Worlds, WithoutARealGameTheStoreIsOffered) {
  open().pkgmgr.games.clear();
  press("world_create");
  EXPECT_THAT(page, HasSubstr("You have no games installed."));
  press("key_enter");
  EXPECT_EQ(take_error(), "No game selected");

  // Rig Bench alone does not count as a game to play, so the store is offered here as well, with a
  // different notice.
  menu().pkgmgr.games = {{.id = "rigbench"}};
  press("world_create");
  EXPECT_THAT(page, HasSubstr("Rig Bench is meant for developers."));
  press("world_create_open_wlt");
  EXPECT_THAT(page, AllOf(HasSubstr("cannot download"), Not(HasSubstr("world_create"))));
  // The rescan replaces the game list set by hand above with the games that are installed, so the
  // normal dialog comes back.
  press("store_rescan");
  press("world_create");
  EXPECT_THAT(page, AllOf(HasSubstr("te_world_name"), Not(HasSubstr("Rig Bench"))));
}

TEST_F(Worlds, DeletingAsksFirstAndHitsTheWorldThatWasShown) {
  add_world("B");
  add_world("a;");
  open();
  press("world_delete_a;");
  EXPECT_THAT(page, AllOf(HasSubstr("Delete World \"a\\;\"?"), HasSubstr("style[world_delete_confirm;bgcolor=red]")));
  press("world_delete_cancel");
  // Only two worlds exist, so index 3 points past the end. Confirming must then do nothing,
  // without an error.
  create_delete_world_dlg(menu(), "beyond", 3).open_from(main_tab());
  press("world_delete_confirm");
  EXPECT_FALSE(gamedata.errormessage);

  press("world_delete_a;");
  // Arrives while the dialog is open and moves the raw indices: "a;" goes from 2 to 3 and B takes
  // 2. Deleting by the old index alone would remove B.
  add_world("A");
  press("world_delete_confirm");
  EXPECT_THAT(listed(), ElementsAre("A", "B"));
}

TEST_F(Worlds, OneThatIsBeingPlayedIsNotDeleted) {
  add_world("a");
  // Must stay in scope until the deletion has been tried, because holding the world open is what
  // marks it as being played.
  const headless::WorldFile played(folder / "worlds/a");
  open();
  press("world_delete_a");
  press("world_delete_confirm");
  EXPECT_EQ(take_error(), "Failed to delete the world \"a\": it is being played");
  EXPECT_THAT(listed(), ElementsAre("a"));
}

}  // namespace
}  // namespace keldra
