#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/common/filterlist.h"
#include "builtin/fstk/ui.h"
#include "builtin/mainmenu/game_theme.h"
#include "builtin/mainmenu/pkgmgr.h"
#include "builtin/mainmenu/serverlistmgr.h"

namespace keldra {

inline constexpr std::string_view kq_color_grey = "#AAAAAA";
inline constexpr std::string_view kq_color_blue = "#6389FF";
inline constexpr std::string_view kq_color_lightblue = "#99CCFF";
inline constexpr std::string_view kq_color_green = "#72FF63";
inline constexpr std::string_view kq_color_dark_green = "#25C191";
inline constexpr std::string_view kq_color_orange = "#FF8800";
inline constexpr std::string_view kq_color_red = "#FF3300";

// What the menu remembers from one start to the next.
inline constexpr std::string_view last_game_setting = "menu_last_game";
/// A raw index into the world list.
inline constexpr std::string_view last_world_setting = "mainmenu_last_selected_world";

using WorldList = FilterList<WorldSpec>;

struct MenuData {
  /// Filtered by game id; a world's unique id is its name.
  WorldList worldlist;
  /// The best first; nothing while no search is active.
  std::optional<ServerList> search_result{};
};

/// The network protocol versions that this client supports.
struct ProtocolRange {
  int min = 0;
  int max = 0;
};

/// The standard main menu: what its tabs and dialogs share. Making it runs the menu's start-up, up to
/// the first page.
class Menu : Pinned {
 public:
  explicit Menu(MenuCore& menu_core);

  MenuCore& core;
  /// The folder of the menu's images, with a separator at its end.
  const std::string defaulttexturedir;
  Ui ui;
  PackageManager pkgmgr;
  ServerListManager serverlistmgr;
  GameTheme mm_game_theme;
  MenuData menudata;
  ProtocolRange supported_protocols;

  /// The path of one of the menu's images, escaped for a form.
  std::string image(std::string_view file) const { return formspec_escape(concat(defaulttexturedir, file)); }
  /// The game that "menu_last_game" names; null when it is not installed.
  const GameSpec* current_game() const;

 private:
  void init_globals();
};

}  // namespace keldra
