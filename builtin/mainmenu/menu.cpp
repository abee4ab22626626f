/*
 * Brings the standard menu up, from the shared parts to the first visible page. The constructor
 * builds the managers, the theme and the world list, and then `init_globals` settles the last
 * game, creates the tab view and shows it. Tabs and dialogs work on the one `Menu` object by
 * reference, so it must outlive them.
 */
#include "builtin/mainmenu/menu.h"

#include "builtin/fstk/tabview.h"
#include "builtin/mainmenu/common/servers.h"
#include "builtin/mainmenu/dlg_version_info.h"
#include "builtin/mainmenu/tab_local.h"

namespace keldra {
namespace {

bool compare_worlds(const WorldSpec& a, const WorldSpec& b) { return a.name < b.name; }

// Ignores case, unlike `compare_worlds`: there "Zoo" comes before "apple", because capitals have
// lower codes, while here "apple" comes first.
bool sort_worlds_alphabetic(const WorldSpec& a, const WorldSpec& b) { return to_lower(a.name) < to_lower(b.name); }

WorldList make_world_list(MenuContent& content) {
  WorldList worlds({
      .raw = [&content] { return content.get_worlds(); },
      .compare = compare_worlds,
      .uid_match = [](const WorldSpec& world, std::string_view name) { return world.name == name; },
      .filter = [](const WorldSpec& world, std::string_view gameid) { return world.gameid == gameid; },
  });
  worlds.add_sort_mechanism("alphabetic", sort_worlds_alphabetic);
  worlds.set_sortmode("alphabetic");
  return worlds;
}

bool main_event_handler(TabView& view, std::string_view event) {
  if (event == menu_quit) view.ui.core.screen.close();
  return true;
}

TabView& make_main_tab_view(Menu& menu) {
  TabView& view = tabview_create(menu.ui, "maintab", {.x = 15, .y = 8.5}, {.x = 0, .y = 0});
  view.set_autosave_tab(true);
  view.add(make_local_tab(menu));
  view.set_global_event_handler(main_event_handler);
  view.set_fixed_size(false);
  if (const auto last_tab = menu.core.settings.get("maintab_LAST")) view.set_tab(*last_tab);
  return view;
}

}  // namespace

// Members are made in the order in which the class declares them, and the theme depends on it, as
// it takes `ui` and the image folder. The empty last part of the path just adds the separator that
// lets `image` append a file name directly.
Menu::Menu(MenuCore& menu_core)
    : core(menu_core),
      defaulttexturedir(core.content.get_texturepath_share() / "base" / "pack" / ""),
      ui(core),
      pkgmgr(core.content),
      serverlistmgr(core),
      mm_game_theme(ui, defaulttexturedir),
      menudata{.worldlist = make_world_list(core.content)} {
  common_update_cached_supp_proto(*this);
  init_globals();
}

const GameSpec* Menu::current_game() const {
  return pkgmgr.find_by_gameid(core.settings.get(last_game_setting).value_or("")).game;
}

void Menu::init_globals() {
  core.gamedata.worldindex = 0;
  // Without a stored choice, the configured default or else "keldra" is stored, so the setting has
  // a value from here on. Whether that game is installed is left to `current_game`, which may
  // still return null.
  if (!core.settings.get(last_game_setting)) {
    core.settings.set(last_game_setting, core.settings.get("default_game").value_or("keldra"));
  }
  mm_game_theme.init();

  TabView& view = make_main_tab_view(*this);
  if (view.current_tab() == "local" && !current_game()) mm_game_theme.reset();
  ui.set_default(view.name);
  check_new_version(view);
  view.show();
  ui.update();
}

}  // namespace keldra
