#pragma once

#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"

namespace keldra::headless {

/// One file of `key = value` lines. Writing it keeps its comments and its order.
///
/// A value that a plain line cannot hold (line breaks, blanks at its ends) is written between triple
/// quotes, with `\n`, `\r` and `\\` as escapes.
class SettingsFile final : public Settings {
 public:
  /// A missing file is an empty one; an unreadable one fails. Lines that are no settings are logged.
  SettingsFile(std::filesystem::path path, Log& log);

  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view value) override;
  bool remove(std::string_view key) override;
  Strings get_names() const override;
  bool write() override;

  const std::filesystem::path& path() const { return path_; }
  bool has_unwritten_changes() const { return changed_; }

 private:
  struct Line {
    /// Empty for a line that is no setting.
    std::string key;
    std::string text;
  };

  /// False for a line that is neither a setting, a comment nor empty.
  bool take_line(std::string_view text);

  std::filesystem::path path_;
  std::vector<Line> lines_;
  TextMap<std::string> values_;
  bool changed_ = false;
};

}  // namespace keldra::headless
