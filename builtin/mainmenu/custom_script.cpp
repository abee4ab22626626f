#include "builtin/mainmenu/custom_script.h"

#include <dlfcn.h>

#include <fstream>

#include "runtime/error.h"

namespace keldra {
namespace {

void run_script(MenuCore& core, const std::string& path) {
  // An absolute path, or the system's libraries would be searched. It is never unloaded, since the
  // handlers and errors that it makes point into its code.
  void* library = dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry_point = library ? dlsym(library, "keldra_menu_script") : nullptr;
  if (!entry_point) fail("{} is not a main menu script: {}", path, dlerror());
  reinterpret_cast<decltype(&keldra_menu_script)>(entry_point)(core);
}

}  // namespace

bool load_custom_menu_script(MenuCore& core) {
  const std::string path = core.settings.get("main_menu_script").value_or("");
  if (path.empty()) return false;
  if (std::error_code error; !std::filesystem::is_regular_file(path, error) || !std::ifstream(path)) {
    core.log.error("Failed to load custom main menu script: {}", path);
    core.log.info("Falling back to default main menu script");
    return false;
  }
  run_script(core, path);
  core.log.info("Loaded custom main menu script: {}", path);
  return true;
}

}  // namespace keldra
