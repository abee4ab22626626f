/*
 * Reads a settings file into two views that must stay in step: lines_ holds the text of each line
 * in order, and values_ holds the decoded value of each key. Lookups use values_ alone, set and
 * remove change both, and write joins lines_ back together, so comments and unrecognised lines
 * survive. written_form and read_value are inverses, and a change to the escapes has to be made in
 * both.
 */
#include "headless/host/settings_file.h"

#include <sstream>

#include "runtime/error.h"
#include "runtime/files.h"

namespace keldra::headless {
namespace {

constexpr std::string_view quotes = R"(""")";

bool is_quoted(std::string_view value) {
  // The length check keeps the opening and closing quotes apart: a value of five quote characters
  // starts and ends with three, but is not quoted.
  return value.size() >= 2 * quotes.size() && value.starts_with(quotes) && value.ends_with(quotes);
}

std::string written_form(std::string_view value) {
  const bool fits_a_line = value.find_first_of("\n\r") == std::string_view::npos && trim(value) == value;
  // A value that itself looks quoted is wrapped once more, or reading it back would strip its own
  // quotes.
  if (fits_a_line && !is_quoted(value)) return std::string(value);
  // Backslashes are doubled first, otherwise those of the new \n and \r escapes would be doubled
  // too. A line break between a and b is written as """a\nb""".
  return concat(quotes, replace_all(replace_all(replace_all(value, "\\", "\\\\"), "\n", "\\n"), "\r", "\\r"), quotes);
}

std::string read_value(std::string_view text) {
  if (!is_quoted(text)) return std::string(text);
  text = text.substr(quotes.size(), text.size() - 2 * quotes.size());
  std::string value;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (text[at] != '\\' || at + 1 == text.size()) {
      value += text[at];
      continue;
    }
    const char escaped = text[++at];
    value += escaped == 'n' ? '\n' : (escaped == 'r' ? '\r' : escaped);
  }
  return value;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path, Log& log) : path_(std::move(path)) {
  std::error_code error;
  // Only a clear "does not exist" counts as a missing file. When the check itself fails, the read
  // below decides.
  if (!std::filesystem::exists(path_, error) && !error) return;
  const auto content = read_file(path_);
  if (!content) fail("cannot read the settings file {}", path_.string());

  std::istringstream lines(*content);
  for (std::string line; std::getline(lines, line);) {
    if (!take_line(line)) log.warning("{}: line {} is not a setting, and is skipped", path_.string(), lines_.size());
  }
}

bool SettingsFile::take_line(std::string_view text) {
  // The line is stored before it is judged, so a rejected one is still written back, and
  // lines_.size() is its number in the warning.
  lines_.push_back({.key = "", .text = std::string(text)});
  if (trim(text).empty() || trim(text).starts_with('#')) return true;

  const std::size_t equals = text.find('=');
  const std::string key(trim(text.substr(0, equals)));
  if (equals == std::string_view::npos || !is_valid_setting_key(key)) return false;
  lines_.back().key = key;
  // When a key occurs twice, the last line wins.
  values_[key] = read_value(trim(text.substr(equals + 1)));
  return true;
}

std::optional<std::string> SettingsFile::get(std::string_view key) const {
  const std::string* value = find_in(values_, key);
  return value ? std::optional(*value) : std::nullopt;
}

void SettingsFile::set(std::string_view key, std::string_view value) {
  if (!is_valid_setting_key(key)) fail("Invalid setting name \"{}\"", key);
  if (get(key) == value) return;
  // The insertion reports true only for a new key, which gets a line at the end. The loop then
  // fills in that line, or rewrites each line of a repeated key so that they agree.
  if (values_.insert_or_assign(std::string(key), value).second) lines_.push_back({.key = std::string(key), .text = ""});
  for (Line& line : lines_) {
    if (line.key == key) line.text = concat(key, " = ", written_form(value));
  }
  changed_ = true;
  changed();
}

bool SettingsFile::remove(std::string_view key) {
  if (!erase_from(values_, key)) return false;
  std::erase_if(lines_, [key](const Line& line) { return line.key == key; });
  changed_ = true;
  changed();
  return true;
}

Strings SettingsFile::get_names() const {
  Strings names;
  for (const auto& [key, value] : values_) names.push_back(key);
  return names;
}

bool SettingsFile::write() {
  std::string content;
  for (const Line& line : lines_) content += line.text + '\n';

  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  // Writing replaces the file, which must not happen to a link, or to a device that is there to swallow it.
  const bool is_device = std::filesystem::is_character_file(path_, ignored);
  // The path is resolved first, so that a link's target is replaced and the link stays. For a
  // device nothing is written, and the call still succeeds.
  if (!is_device && !write_file_safely(std::filesystem::weakly_canonical(path_, ignored), content)) return false;
  changed_ = false;
  return true;
}

}  // namespace keldra::headless
