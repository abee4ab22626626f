/*
 * Creates a world's settings file where there is none, then reads it back as the world layer of
 * the main settings, so new and existing worlds take the same path.
 */
#include "headless/host/world_folder.h"

#include "runtime/error.h"

namespace keldra::headless {

void create_world_folder(const std::filesystem::path& folder, const SettingValues& values, Log& log) {
  SettingsFile file(folder / world_settings_name, log);
  for (const auto& [key, value] : values) file.set(key, value);
  if (!file.write()) fail("cannot create the world {}", folder.string());
}

void apply_world_settings(const std::filesystem::path& folder, MainSettings& settings, Log& log) {
  if (std::error_code error; !std::filesystem::exists(folder / world_settings_name, error)) {
    SettingValues values{{"gameid", std::string(base_game_id)}};
    for (const std::string_view mode : world_modes) {
      // get_lasting also falls back to the defaults, so a new world records the mode even if the
      // settings file does not mention it, and later changes to that file leave the world's mode
      // alone.
      if (const auto value = settings.get_lasting(mode)) values.emplace(mode, *value);
    }
    create_world_folder(folder, values, log);
  }

  const SettingsFile file(folder / world_settings_name, log);
  SettingValues values;
  for (const std::string& key : file.get_names()) values[key] = *file.get(key);
  settings.set_world_layer(std::move(values));
}

}  // namespace keldra::headless
