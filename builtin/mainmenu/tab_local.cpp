/*
 * Shows the tab that lists the worlds, and turns its buttons into starting, creating or deleting
 * one. A world is addressed in two ways: by its position in the filtered list, counted from 1 with
 * 0 for none, and by its raw index, which does not depend on the filter. Button presses yield
 * positions, while the engine, the remembered setting and the delete dialog take raw indices, so
 * the code converts between them. Entering the tab narrows the shared world list to the current
 * game through `apply_game`, and leaving it lifts that filter again.
 */
#include "builtin/mainmenu/tab_local.h"

#include "builtin/mainmenu/common/worlds.h"
#include "builtin/mainmenu/dlg_create_world.h"
#include "builtin/mainmenu/dlg_delete_world.h"

namespace keldra {
namespace {

constexpr std::string_view world_textlist = "sp_worlds";
constexpr std::string_view valid_disabled_settings[] = {"enable_damage", "creative_mode", "enable_server"};

/// The position of the remembered world; 0 when it is not listed.
int remembered_position(const Menu& menu) {
  // The setting holds a raw index, so the result depends on the filter in force: a world of
  // another game is not listed and gives 0.
  return menu.menudata.worldlist.get_current_index(clamp_to(menu.core.settings.get_number(last_world_setting, 0)));
}

/// The position of the first listed world whose button of that kind is among the fields; else 0.
int pressed_position(const WorldList& worlds, const FormFields& fields, std::string_view prefix) {
  // A button's field is named by the prefix followed by the world's name, so the pressed one is
  // found by trying the name of each listed world.
  for (int position = 1; position <= worlds.size(); ++position) {
    if (fields.contains(concat(prefix, worlds.get_element(position)->name))) return position;
  }
  return 0;
}

// Checks and logs only; no setting is changed here. A leading "!" is dropped before the
// comparison, so "!enable_damage" is as valid as "enable_damage".
void check_disabled_settings(MenuCore& core, const GameSpec& game) {
  const auto config = core.content.open_settings(game.path + "/game.conf");
  if (!config) return;
  for (const std::string& entry : split(config->get("disabled_settings").value_or(""))) {
    std::string_view key = trim(entry);
    if (key.starts_with('!')) key.remove_prefix(1);
    if (std::ranges::count(valid_disabled_settings, key) == 0) {
      core.log.error("Invalid disabled setting in game.conf: {}", key);
    }
  }
}

class LocalTab final : public Tab {
 public:
  explicit LocalTab(Menu& menu)
      : Tab("local", menu.core.fgettext("Start Game")),
        menu_(menu),
        core_(menu.core),
        worlds_(menu.menudata.worldlist) {}

  TabPage cbf_formspec(TabView& /*view*/) override {
    // The remembered world decides which game is checked, and the last game steps in when no such
    // world is listed. This runs each time the form is built, so a wrong entry is logged each
    // time.
    const WorldSpec* world = worlds_.get_element(remembered_position(menu_));
    const GameSpec* game = world ? menu_.pkgmgr.find_by_gameid(world->gameid).game : menu_.current_game();
    if (game) check_disabled_settings(core_, *game);

    return {.body = concat("style_type[image_button;font_size=22;font=mono;bgcolor=#A020F0]",
                           "image_button[0.3,0;14,1;", menu_.image("blank.png"), ";world_create;ADD]",
                           "style_type[image_button;font_size=42;bgcolor=#A020F0;font=mono]",
                           "scroll_container[0.3,1.3;17.5,", scroll_container_height(menu_),
                           ";scroll_container_worlds;vertical]", menu_render_worldlist(menu_), "scroll_container_end[]",
                           "scrollbar[14.4,1.1;0.4,7.2;vertical;scroll_container_worlds;0]")};
  }

  bool cbf_button_handler(TabView& view, const FormFields& fields) override {
    if (menu_handle_key_up_down(menu_, fields, world_textlist, last_world_setting)) return true;

    // The first match wins, so a play button goes before the Enter key, and both go before
    // creating and deleting.
    if (const int played = pressed_position(worlds_, fields, play_button_prefix)) {
      start_world(played);
    } else if (fields.contains("key_enter")) {
      // The position may be 0 here; `start_world` shows a message when it finds no world.
      start_world(remembered_position(menu_));
    } else if (fields.contains("world_create")) {
      open(create_create_world_dlg(menu_), view);
    } else if (const int doomed = pressed_position(worlds_, fields, delete_button_prefix)) {
      const std::string& world_name = worlds_.get_element(doomed)->name;
      // The dialog fails for an empty name, so a world without one opens none. It gets the raw
      // index because its action runs later, when positions may have changed.
      if (!world_name.empty()) open(create_delete_world_dlg(menu_, world_name, worlds_.get_raw_index(doomed)), view);
    } else {
      return false;
    }
    return true;
  }

  void on_change(TabChange type, std::string_view /*old_tab*/, std::string_view new_tab) override {
    if (type == TabChange::enter) {
      if (const GameSpec* game = menu_.current_game()) apply_game(menu_, *game);
      return;
    }
    // The list belongs to the whole menu, so the filter must not outlast the tab.
    worlds_.set_filtercriteria(std::nullopt);
    if (UiElement* bar = menu_.ui.find_by_name("game_button_bar")) bar->hide();
    core_.screen.set_topleft_text("");
    menu_.mm_game_theme.update(new_tab, nullptr);
  }

 private:
  // Hands the world over through `gamedata`, which has to be filled in before `screen.start()` is
  // called.
  void start_world(int position) {
    const int raw_index = worlds_.get_raw_index(position);
    core_.log.error("!!! index : {}", position);
    core_.gamedata.selected_world = raw_index;
    core_.log.error("!!! world : {}", raw_index);

    const WorldSpec* world = worlds_.get_raw_element(raw_index);
    if (!world) {
      core_.gamedata.errormessage = core_.fgettext_ne("No world created or selected!");
      return;
    }
    // A game that is not installed is not remembered, as `current_game` could not find it later.
    // The start goes ahead all the same.
    if (menu_.pkgmgr.find_by_gameid(world->gameid).game) core_.settings.set(last_game_setting, world->gameid);
    core_.gamedata.singleplayer = true;
    core_.screen.start();
  }

  void open(Dialog& dialog, TabView& view) {
    dialog.open_from(view);
    // This tab is named "local", but the theme shows a game's images only for the name
    // "singleplayer". The update also rebuilds the page, so it comes after the dialog has been
    // opened.
    menu_.mm_game_theme.update("singleplayer", menu_.current_game());
  }

  Menu& menu_;
  MenuCore& core_;
  WorldList& worlds_;
};

}  // namespace

std::unique_ptr<Tab> make_local_tab(Menu& menu) { return std::make_unique<LocalTab>(menu); }

void apply_game(Menu& menu, const GameSpec& game) {
  WorldList& worlds = menu.menudata.worldlist;
  menu.core.screen.set_topleft_text(game.name);
  menu.core.settings.set(last_game_setting, game.id);
  // Set before the position is worked out below, since positions count only the worlds that pass
  // the filter.
  worlds.set_filtercriteria(game.id);
  menu.mm_game_theme.update("singleplayer", &game);

  int position = remembered_position(menu);
  // With no remembered world in this game, the selected row is taken, or else the last world. The
  // limit guards against a selection left from a longer list: with 3 worlds, a selected row 5
  // becomes 3, and an empty list gives 0.
  if (position == 0) {
    position = std::min(menu.core.screen.get_textlist_index(world_textlist).value_or(worlds.size()), worlds.size());
  }
  menu_worldkq_legacy(menu, position);
}

}  // namespace keldra
