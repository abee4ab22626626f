/*
 * Chooses the image for each layer around the page, taking the game's own file where it exists and
 * the menu's file otherwise.
 */
#include "builtin/mainmenu/game_theme.h"

#include "runtime/files.h"

namespace keldra {

void GameTheme::update(std::string_view tab, const GameSpec* game) {
  show(tab == "singleplayer" ? game : nullptr);
  ui_.update();
}

void GameTheme::show(const GameSpec* game) {
  for (const ThemeLayer layer : {ThemeLayer::background, ThemeLayer::overlay, ThemeLayer::header, ThemeLayer::footer}) {
    const std::string file = concat(to_string(layer), ".png");
    // Without a game the path stays empty, so the check below falls through to the menu's image.
    const auto games_image = game ? std::filesystem::path(game->path) / "menu" / file : std::filesystem::path();
    ui_.core.screen.set_background(layer, path_exists(games_image) ? games_image : own_images_ / ("menu_" + file));
  }
}

}  // namespace keldra
