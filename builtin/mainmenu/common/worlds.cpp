#include "builtin/mainmenu/common/worlds.h"

namespace keldra {
namespace {

constexpr double row_distance = 2;
constexpr int container_height_per_world = 3;

std::string world_row(const Menu& menu, const WorldSpec& world, int position) {
  // Escaped in the field names too, so a name holding ";" or "]" cannot break the form or add to it.
  const std::string name = formspec_escape(world.name);
  const double top = (position - 0.8) * row_distance;
  return concat("style_type[label;font=mono;font_size=22]",                                    //
                "image_button[0,", top, ";12,1.7;blank.png;", play_button_prefix, name, ";]",  //
                "label[0.5,", (position - 0.5) * row_distance, ";", name, "]",                 //
                "image_button[12.2,", top, ";1.7,1.7;", menu.image("clear.png"), ";", delete_button_prefix, name, ";]");
}

int row_after_key(const FormFields& fields, std::optional<int> row, int row_count) {
  if (row && fields.contains("key_up") && *row > 1) return *row - 1;
  if (row && fields.contains("key_down") && *row < row_count) return *row + 1;
  return 1;
}

void take_over_modes(Menu& menu, const WorldSpec& world) {
  const auto config = menu.pkgmgr.get_worldconfig(world.path);
  for (const std::string_view mode : {"creative_mode", "enable_damage"}) {
    if (const std::string* value = find_in(config, mode)) {
      menu.core.settings.set(mode, *value);
      menu.core.settings.set_bool("load_mod_world1", true);
    }
  }
}

std::unique_ptr<Settings> open_config(const Menu& menu, const WorldSpec& world) {
  return menu.core.content.open_settings(std::filesystem::path(world.path) / world_config_name);
}

}  // namespace

std::string menu_render_worldlist(const Menu& menu) {
  std::string rows;
  int position = 0;
  for (const WorldSpec& world : menu.menudata.worldlist.get_list()) rows += world_row(menu, world, ++position);
  return rows;
}

int scroll_container_height(const Menu& menu) { return container_height_per_world * menu.menudata.worldlist.size(); }

bool menu_handle_key_up_down(Menu& menu, const FormFields& fields, std::string_view textlist,
                             std::string_view settingname) {
  if (!fields.contains("key_up") && !fields.contains("key_down")) return false;
  const WorldList& worlds = menu.menudata.worldlist;
  const int row = row_after_key(fields, menu.core.screen.get_textlist_index(textlist), worlds.size());
  menu.core.settings.set(settingname, number_text(worlds.get_raw_index(row)));
  if (const WorldSpec* world = worlds.get_element(row)) take_over_modes(menu, *world);
  return true;
}

std::optional<std::string> menu_worldkq(const Menu& menu, int selected, std::string_view setting) {
  const WorldSpec* world = menu.menudata.worldlist.get_element(selected);
  const auto config = world ? open_config(menu, *world) : nullptr;
  return config ? config->get(setting) : std::nullopt;
}

void menu_worldkq(Menu& menu, int selected, std::string_view setting, std::string_view value) {
  const WorldSpec* world = menu.menudata.worldlist.get_element(selected);
  if (!world) return;
  const auto config = open_config(menu, *world);
  if (config) config->set(setting, value);
  if (!config || !config->write()) menu.core.log.error("Failed to write world config file");
}

void menu_worldkq_legacy(Menu& menu, int selected) {
  for (const std::string_view mode : {"creative_mode", "enable_damage", "server_announce"}) {
    if (const auto worlds_value = menu_worldkq(menu, selected, mode)) {
      menu.core.settings.set(mode, *worlds_value);
    } else if (const auto main_value = menu.core.settings.get(mode)) {
      menu_worldkq(menu, selected, mode, *main_value);
    }
  }
}

}  // namespace keldra
