// The list of all settings with their documentation, from which the menu writes the settings example
// and the texts to translate.
#include "builtin/common/misc_helpers/strings.h"
#include "builtin/mainmenu/settings_example.h"
#include "fuzz/support.h"
#include "runtime/error.h"

namespace keldra::fuzz {
namespace {

// The input's own form: entries part at the record separator, their fields at the unit separator,
// and lists of values at the group separator.
constexpr std::string_view entry_separator = "\x1e";
constexpr std::string_view field_separator = "\x1f";
constexpr std::string_view value_separator = "\x1d";

/// "#" and the name for a category, one more "#" for each level below the top.
std::optional<SettingCategory> read_category(std::string_view entry) {
  if (!entry.starts_with('#')) return std::nullopt;
  const std::size_t level = std::min(entry.find_first_not_of('#'), entry.size()) - 1;
  return SettingCategory{.name = std::string(entry.substr(level + 1)), .level = level};
}

std::optional<std::string> field(const Strings& fields, std::size_t index) {
  return index < fields.size() ? std::optional(fields[index]) : std::nullopt;
}

std::optional<Strings> values(const Strings& fields, std::size_t index) {
  const auto text = field(fields, index);
  return text ? std::optional(split(*text, value_separator, {.keep_empty = true})) : std::nullopt;
}

/// Name, readable name, type, default, comment, min, max, values, possible values, and "noise" for
/// a noise parameter; each may be left out.
SettingEntry read_setting(std::string_view entry) {
  const Strings fields = split(entry, field_separator, {.keep_empty = true});
  return {.name = field(fields, 0).value_or(""),
          .readable_name = field(fields, 1),
          .type = field(fields, 2).value_or(""),
          .default_ = field(fields, 3).value_or(""),
          .comment = field(fields, 4).value_or(""),
          .min = field(fields, 5),
          .max = field(fields, 6),
          .values = values(fields, 7),
          .possible = values(fields, 8),
          .noise_params = field(fields, 9) == "noise"};
}

SettingsList read_list(std::string_view text) {
  SettingsList list;
  for (const std::string& entry : split(text, entry_separator, {.keep_empty = true})) {
    if (auto category = read_category(entry)) {
      list.emplace_back(std::move(*category));
    } else {
      list.emplace_back(read_setting(entry));
    }
  }
  return list;
}

bool has_line_break(std::string_view text) { return text.find('\n') != std::string_view::npos; }

/// Whether the one-line texts of an entry hold no line break; a comment may hold any.
bool fits_lines(const SettingEntry& entry) {
  const auto breaks = [](const std::optional<std::string>& text) { return text && has_line_break(*text); };
  const auto any_breaks = [](const std::optional<Strings>& texts) {
    return texts && std::ranges::any_of(*texts, has_line_break);
  };
  return !has_line_break(entry.name) && !breaks(entry.readable_name) && !has_line_break(entry.type) &&
         !has_line_break(entry.default_) && !breaks(entry.min) && !breaks(entry.max) && !any_breaks(entry.values) &&
         !any_breaks(entry.possible);
}

bool fits_lines(const SettingCategory& category) { return !has_line_break(category.name); }

/// In the example every setting stands commented out, so that the file, used as it is, sets nothing.
void check_example(std::string_view example) {
  for (const std::string& line : split(example, "\n", {.keep_empty = true})) {
    if (!line.empty() && !line.starts_with('#')) fault("the example holds the line {}", shown(line));
  }
}

/// Every text to translate is one call on a line of its own, whatever line breaks or quotes it holds.
void check_translation_text(std::string_view text) {
  const Strings lines = split(text, "\n", {.keep_empty = true});
  const auto body = std::ranges::find(lines, "fake_function() {");
  if (body == lines.end() || lines.size() < 2 || lines[lines.size() - 2] != "}" || !lines.back().empty()) {
    fault("the translation text is not one function");
  }
  for (auto line = body + 1; line < lines.end() - 2; ++line) {
    if (!line->starts_with("\tgettext(\"") || !line->ends_with("\");")) {
      fault("the translation text holds {}", shown(*line));
    }
  }
}

}  // namespace

void read_input(std::string_view text) {
  const SettingsList list = read_list(text);
  try {
    check_translation_text(settings_translation_text(list));
    const std::string example = settings_example_text(list);
    const auto fits = [](const auto& entry) {
      return std::visit([](const auto& one) { return fits_lines(one); }, entry);
    };
    if (std::ranges::all_of(list, fits)) check_example(example);
  } catch (const Error&) {
    // A noise parameter with fewer than its ten parts is refused with a clear message.
  }
}

}  // namespace keldra::fuzz
