/*
 * Answers which row of a list or table is selected by reading the page text anew at each question.
 * A click noted since the page was set takes precedence over the selection written in the page.
 */
#include "headless/menu/page_screen.h"

namespace keldra::headless {
namespace {

// The parts of a list or table: kind, position, size, name, rows, selected row.
constexpr std::size_t name_part = 3;
constexpr std::size_t selection_part = 5;

/// Cuts the first element off `page`; gives its kind and then its parameters, unescaped.
Strings take_element(std::string_view& page) {
  // "textlist[0,0;4,3;mods;a,b;2]" gives six parts, the last being "2". A backslash makes the next
  // character plain text, so an escaped ";" or "]" does not split.
  Strings parts(1);
  std::size_t at = 0;
  for (; at < page.size() && page[at] != ']'; ++at) {
    if (page[at] == '[' || page[at] == ';') {
      parts.emplace_back();
    } else {
      if (page[at] == '\\' && at + 1 < page.size()) ++at;
      parts.back() += page[at];
    }
  }
  // Takes at least one character from a page that is not empty, even if "]" is missing, so callers
  // can loop until nothing is left.
  page.remove_prefix(std::min(at + 1, page.size()));
  return parts;
}

int to_row(std::string_view text) { return clamp_to(to_number(text).value_or(0)); }

}  // namespace

void PageScreen::note_selections(const FormFields& fields) {
  constexpr std::size_t type_length = 4;
  for (const auto& [name, value] : fields) {
    if (!value.starts_with("CHG:") && !value.starts_with("DCL:")) continue;
    const std::string numbers = value.substr(type_length);
    // "CHG:3:1" notes row 3; without a second colon the whole rest is the row.
    clicked_rows_[name] = to_row(numbers.substr(0, numbers.find(':')));
  }
}

void PageScreen::update_formspec(std::string new_page) {
  page = std::move(new_page);
  clicked_rows_.clear();
}

std::optional<int> PageScreen::selected_row(std::string_view kind, std::string_view name) const {
  for (std::string_view rest = page; !rest.empty();) {
    Strings parts = take_element(rest);
    // Pads short elements, so that the indexes below are valid and a missing selection is empty
    // text.
    parts.resize(selection_part + 1);
    if (parts.front() != kind || parts[name_part] != name) continue;
    const int* clicked = find_in(clicked_rows_, name);
    const int row = clicked ? *clicked : to_row(parts[selection_part]);
    return row >= 1 ? std::optional(row) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace keldra::headless
