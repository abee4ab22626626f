#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "builtin/async/game.h"
#include "builtin/client/core.h"
#include "builtin/game/core.h"
#include "builtin/mainmenu/environment.h"

// The one start-up of every environment.
namespace keldra {

/// The engine as a worker of the menu gets it.
struct MenuWorkerEngine {
  Host host;
  const MenuNetwork& network;
};

/// The engine as a worker of the game gets it.
struct GameWorkerEngine {
  Host host;
  const TransferredGlobals& transferred_globals;
};

// Both in the order of the types "game", "mainmenu", "async", "async_game" and "client".
using AnyEngine = std::variant<GameEngine, MenuEngine, MenuWorkerEngine, GameWorkerEngine, ClientEngine>;
using AnyEnvironment =
    std::variant<std::unique_ptr<Core>, std::unique_ptr<MenuEnvironment>, std::unique_ptr<MenuWorker>,
                 std::unique_ptr<GameWorker>, std::unique_ptr<ClientCore>>;

/// Starts the environment of the type `init`. Fails for an unknown type, for the engine of another
/// type, and with whatever error the start-up raises.
AnyEnvironment start_environment(std::string_view init, const AnyEngine& engine);

/// The same for a caller that knows what it will get: `start_environment_as<Core>("game", engine)`.
template <class Started>
std::unique_ptr<Started> start_environment_as(std::string_view init, const AnyEngine& engine) {
  return std::get<std::unique_ptr<Started>>(start_environment(init, engine));
}

}  // namespace keldra
