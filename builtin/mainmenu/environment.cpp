/*
 * Builds the menu's core, adds the standard menu unless a custom script was loaded, and supplies
 * the factory for background workers.
 */
#include "builtin/mainmenu/environment.h"

#include "builtin/init.h"
#include "builtin/mainmenu/custom_script.h"

namespace keldra {

MenuEnvironment::MenuEnvironment(const MenuEngine& engine) : core(engine) {
  if (!load_custom_menu_script(core)) menu.emplace(core);
}

WorkerFactory MenuEnvironment::make_worker_factory() {
  // The network is captured by reference, so it has to outlive the factory.
  return [&network = core.network](const Host& host) {
    return start_environment_as<MenuWorker>("async", MenuWorkerEngine{host, network});
  };
}

}  // namespace keldra
