#include "builtin/mainmenu/dlg_settings_advanced.h"

#include <cerrno>
#include <fstream>

#include "runtime/error.h"

namespace keldra {
namespace {

void write_text(const std::filesystem::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << text << std::flush)) fail("{}: {}", path.string(), std::generic_category().message(errno));
}

}  // namespace

// To update the two generated files, call this with the list of all settings.
void generate_settings_files(const SettingsList& settings, const std::filesystem::path& folder) {
  write_text(folder / "keldra.conf.example", settings_example_text(settings));
  write_text(folder / "src" / "settings_translation_file.cpp", settings_translation_text(settings));
}

}  // namespace keldra
