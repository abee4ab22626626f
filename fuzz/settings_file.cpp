// Settings files: the program's own and a world's "world.kq", as a user may have edited them.
#include "fuzz/support.h"
#include "headless/host/line_log.h"
#include "headless/host/world_folder.h"
#include "runtime/files.h"
#include "tests/support/temporary_folder.h"

namespace keldra::fuzz {
namespace {

using headless::SettingsFile;
using headless::SettingValues;

/// Lines that are no settings are reported, and need not be seen here.
headless::LineLog quiet_log{LogLevel::info, [](auto, auto) {}, [](auto, auto) {}};

SettingValues values_of(const Settings& settings) {
  SettingValues values;
  for (const std::string& key : settings.get_names()) {
    const auto value = settings.get(key);
    if (!is_valid_setting_key(key) || !value) fault("the file gives the key {} and no value for it", shown(key));
    values[key] = *value;
  }
  return values;
}

SettingsFile read_back(const std::filesystem::path& file) {
  SettingsFile settings(file, quiet_log);
  if (!settings.write()) fault("cannot write {}", file.string());
  return SettingsFile(file, quiet_log);
}

/// Every value must come back as it was set, also those that need quotes: line breaks, blanks at the
/// ends, or quotes of their own.
void check_changes_come_back(const std::filesystem::path& file, const SettingValues& read) {
  SettingsFile settings(file, quiet_log);
  SettingValues changed;
  for (const auto& [key, value] : read) changed[key] = value + (value.size() % 2 == 0 ? " \n" : "\"\"\"");
  changed["added_by_the_check"] = read.empty() ? "" : read.begin()->second;
  for (const auto& [key, value] : changed) settings.set(key, value);
  if (!settings.write()) fault("cannot write {}", file.string());
  if (values_of(SettingsFile(file, quiet_log)) != changed) fault("changed settings do not read back");
}

/// The world's settings lie over those of the main file.
void check_world_layer(const std::filesystem::path& user, std::string_view text, const SettingValues& read) {
  const std::filesystem::path world = user / "world";
  std::filesystem::create_directories(world);
  if (!write_file_safely(world / headless::world_settings_name, text)) fault("cannot write the world's settings");
  headless::MainSettings settings(user / "keldra.conf", {}, quiet_log);
  headless::apply_world_settings(world, settings, quiet_log);
  for (const auto& [key, value] : read) {
    if (settings.get(key) != value) fault("the world's {} does not reach the settings", shown(key));
  }
}

}  // namespace

void read_input(std::string_view text) {
  static const TemporaryFolder user;
  const std::filesystem::path file = user / "edited.conf";
  if (!write_file_safely(file, text)) fault("cannot write {}", file.string());

  const SettingValues read = values_of(SettingsFile(file, quiet_log));
  // Written again unchanged, the file keeps every line, so that it reads as before.
  if (values_of(read_back(file)) != read) fault("the file does not read the same after it is written");
  check_world_layer(user.path(), text, read);
  check_changes_come_back(file, read);
}

}  // namespace keldra::fuzz
