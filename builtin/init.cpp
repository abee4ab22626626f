#include "builtin/init.h"

#include "runtime/error.h"

namespace keldra {
namespace {

template <class Engine>
const Engine& engine_for(std::string_view init, const AnyEngine& engine) {
  const Engine* fitting = std::get_if<Engine>(&engine);
  if (!fitting) fail("The engine does not offer what an environment of type {} needs", init);
  return *fitting;
}

}  // namespace

AnyEnvironment start_environment(std::string_view init, const AnyEngine& engine) {
  if (init == "game") return std::make_unique<Core>(engine_for<GameEngine>(init, engine));
  if (init == "mainmenu") return std::make_unique<MenuEnvironment>(engine_for<MenuEngine>(init, engine));
  if (init == "client") return std::make_unique<ClientCore>(engine_for<ClientEngine>(init, engine));
  if (init == "async") {
    const auto& [host, network] = engine_for<MenuWorkerEngine>(init, engine);
    return std::make_unique<MenuWorker>(host, network);
  }
  if (init == "async_game") {
    const auto& [host, transferred_globals] = engine_for<GameWorkerEngine>(init, engine);
    return std::make_unique<GameWorker>(host, transferred_globals);
  }
  fail("Unrecognized builtin initialization type {}!", init);
}

}  // namespace keldra
