#pragma once

#include <filesystem>
#include <string_view>

#include "builtin/fstk/ui.h"

namespace keldra {

/// The images around the page. A game has its own in its folder "menu", each named after its layer;
/// where it has none, the menu's own show.
class GameTheme {
 public:
  GameTheme(Ui& ui, std::filesystem::path own_images) : ui_(ui), own_images_(std::move(own_images)) {}

  void init() { reset(); }
  /// Shows the menu's own theme.
  void reset() { show(nullptr); }
  /// Shows the game's theme for the tab "singleplayer", else the menu's own, and rebuilds the page.
  void update(std::string_view tab, const GameSpec* game);

 private:
  void show(const GameSpec* game);

  Ui& ui_;
  std::filesystem::path own_images_;
};

}  // namespace keldra
