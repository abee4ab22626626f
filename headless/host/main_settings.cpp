/*
 * Keeps four layers of settings under one lock and answers a lookup from the strongest layer that
 * has the key: overrides, world, file, defaults. The setters for whole layers replace them in
 * memory alone, while set and remove also change the file layer, which reaches the disk through
 * write or write_changes. A change ends in changed() with the lock still held, and get calls
 * get_lasting while holding it, so the mutex has to be recursive.
 */
#include "headless/host/main_settings.h"

#include <set>

#include "runtime/error.h"

namespace keldra::headless {

SettingValues default_settings() {
  return {
      {"chat_message_format", "<@name> @message"},
      {"chunksize", "5"},
      {"creative_mode", "false"},
      {"default_password", ""},
      {"default_privs", "interact, shout"},
      {"enable_damage", "true"},
      {"mapgen_limit", "31007"},
      {"max_users", "100"},
      {"mg_name", "v7"},
      {"time_speed", "72"},
  };
}

MainSettings::MainSettings(std::filesystem::path file, SettingValues overrides, Log& log)
    : file_(std::move(file), log), overrides_(std::move(overrides)) {}

void MainSettings::set_defaults(SettingValues defaults) {
  const std::scoped_lock lock(mutex_);
  defaults_ = std::move(defaults);
  changed();
}

void MainSettings::set_world_layer(SettingValues values) {
  const std::scoped_lock lock(mutex_);
  world_ = std::move(values);
  changed();
}

void MainSettings::set_overrides(SettingValues overrides) {
  const std::scoped_lock lock(mutex_);
  overrides_ = std::move(overrides);
  changed();
}

std::optional<std::string> MainSettings::get_lasting(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  if (auto value = file_.get(key)) return value;
  const std::string* fallback = find_in(defaults_, key);
  return fallback ? std::optional(*fallback) : std::nullopt;
}

std::optional<std::string> MainSettings::get(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  for (const SettingValues* layer : {&overrides_, &world_}) {
    if (const std::string* value = find_in(*layer, key)) return *value;
  }
  return get_lasting(key);
}

void MainSettings::set(std::string_view key, std::string_view value) {
  const std::scoped_lock lock(mutex_);
  // Code that writes back what it has read must not make an override last.
  if (const std::string* overridden = find_in(overrides_, key); overridden && *overridden == value) return;
  // The world and override layers would hide the new value, so the key leaves them below. The file
  // goes first: if it refuses the key, both layers stay as they were.
  file_.set(key, value);
  erase_from(world_, key);
  erase_from(overrides_, key);
  changed();
}

bool MainSettings::remove(std::string_view key) {
  const std::scoped_lock lock(mutex_);
  // All three layers are cleared before the result is put together, since a short-circuit would
  // leave the key in a later one. The default stays, so get may still find a value.
  const bool was_overridden = erase_from(overrides_, key);
  const bool was_in_world = erase_from(world_, key);
  const bool was_in_file = file_.remove(key);
  changed();
  return was_in_file || was_overridden || was_in_world;
}

Strings MainSettings::get_names() const {
  const std::scoped_lock lock(mutex_);
  const Strings in_file = file_.get_names();
  std::set<std::string> names(in_file.begin(), in_file.end());
  for (const SettingValues* layer : {&defaults_, &world_, &overrides_}) {
    for (const auto& [key, value] : *layer) names.insert(key);
  }
  return {names.begin(), names.end()};
}

bool MainSettings::write() {
  const std::scoped_lock lock(mutex_);
  return file_.write();
}

void MainSettings::write_changes() {
  const std::scoped_lock lock(mutex_);
  // Leaves the disk alone when the file layer is unchanged, unlike write(), which writes
  // regardless.
  if (file_.has_unwritten_changes() && !file_.write()) fail("cannot write the settings file {}", file_.path().string());
}

}  // namespace keldra::headless
