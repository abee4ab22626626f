#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/text.h"

// The two texts that are generated from the documentation of all settings.
namespace keldra {

struct SettingCategory {
  std::string name{};
  /// 0 at the top.
  std::size_t level = 0;
};

struct SettingEntry {
  /// The key.
  std::string name{};
  std::optional<std::string> readable_name{};
  std::string type{};
  std::string default_{};
  std::string comment{};
  std::optional<std::string> min{};
  std::optional<std::string> max{};
  /// The allowed values. With `noise_params`, its ten parts: offset, scale, the three spreads, seed,
  /// octaves, persistence, lacunarity and flags.
  std::optional<Strings> values{};
  std::optional<Strings> possible{};
  bool noise_params = false;
};

using SettingsList = std::vector<std::variant<SettingCategory, SettingEntry>>;

/// A settings file in which every setting stands commented out, with its default and its documentation.
std::string settings_example_text(const SettingsList& settings);

/// A source text of `gettext` calls, from which a string extractor collects what is to be translated.
std::string settings_translation_text(const SettingsList& settings);

}  // namespace keldra
