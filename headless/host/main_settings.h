#pragma once

#include <mutex>

#include "headless/host/settings_file.h"

namespace keldra::headless {

using SettingValues = TextMap<std::string>;

/// What the engine takes for the settings that nobody has set.
SettingValues default_settings();

/// The settings that the environments see. From the weakest layer up: the defaults, the settings
/// file, the open world's settings, and the overrides of this run. A change shows through all the
/// layers, and is the only thing that reaches the file. Any thread may ask.
class MainSettings final : public Settings {
 public:
  MainSettings(std::filesystem::path file, SettingValues overrides, Log& log);

  void set_defaults(SettingValues defaults);
  void set_world_layer(SettingValues values);
  void set_overrides(SettingValues overrides);

  /// The value that a later run would see outside any world: the file's, else the default.
  std::optional<std::string> get_lasting(std::string_view key) const;
  /// Writes the file if anything has changed; fails when that is not possible.
  void write_changes();

  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view value) override;
  bool remove(std::string_view key) override;
  Strings get_names() const override;
  bool write() override;

 private:
  mutable std::recursive_mutex mutex_;
  SettingValues defaults_ = default_settings();
  SettingsFile file_;
  SettingValues world_;
  SettingValues overrides_;
};

}  // namespace keldra::headless
