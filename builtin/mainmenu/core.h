#pragma once

#include <optional>
#include <string_view>

#include "builtin/common/environment.h"
#include "builtin/common/misc_helpers.h"
#include "builtin/common/misc_helpers/fgettext.h"
#include "builtin/mainmenu/async_event.h"
#include "engine/menu.h"
#include "runtime/hook.h"

namespace keldra {

/// The core of the main menu's environment: what both the standard menu and a custom script build on.
class MenuCore : public Environment, public Localizer, public MenuJobs {
 public:
  explicit MenuCore(const MenuEngine& engine)
      : Environment(engine.host),
        Localizer(engine.language),
        MenuJobs(engine.workers),
        gamedata(engine.gamedata),
        screen(engine.screen),
        content(engine.content),
        network(engine.network) {}

  GameData& gamedata;
  MenuScreen& screen;
  MenuContent& content;
  const MenuNetwork& network;

  // What the engine's calls lead to; the menu sets them while it loads.
  Hook<void(const FormFields& fields)> button_handler{[] {}};
  Hook<void(std::string_view event)> event_handler{[] {}};

  /// The installed game of that number, counted from 1.
  std::optional<GameSpec> get_game(int index) const {
    const std::vector<GameSpec> games = content.get_games();
    if (index < 1 || index > std::ssize(games)) return std::nullopt;
    return games[static_cast<std::size_t>(index - 1)];
  }
};

}  // namespace keldra
