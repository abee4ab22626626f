#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/mainmenu/menu.h"

// `selected` is a position in the filtered world list; where no world is, nothing is read or written.
namespace keldra {

// The names of a world's two buttons begin with these, and end with the world's name.
inline constexpr std::string_view play_button_prefix = "play_";
inline constexpr std::string_view delete_button_prefix = "world_delete_";

/// A row for each listed world, with its play and delete buttons.
std::string menu_render_worldlist(const Menu& menu);
int scroll_container_height(const Menu& menu);

/// Moves the selection of `textlist` for "key_up" or "key_down", keeps the new world's raw index in
/// the setting `settingname`, and takes over that world's modes. False for any other submission.
bool menu_handle_key_up_down(Menu& menu, const FormFields& fields, std::string_view textlist,
                             std::string_view settingname);

/// Reads a setting of the world's "world.kq".
std::optional<std::string> menu_worldkq(const Menu& menu, int selected, std::string_view setting);
/// Writes one.
void menu_worldkq(Menu& menu, int selected, std::string_view setting, std::string_view value);
/// The modes that the world has become the main settings; those that it lacks, it gets from them.
void menu_worldkq_legacy(Menu& menu, int selected);

}  // namespace keldra
