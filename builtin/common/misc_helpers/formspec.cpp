/*
 * Escapes texts for a form and reads the events that come back from one. The three event readers
 * rest on one parser that demands an exact count of numbers, and what it rejects becomes the
 * default event of type "INV".
 */
#include "builtin/common/misc_helpers/formspec.h"

#include "builtin/common/misc_helpers/strings.h"

namespace keldra {
namespace {

struct Event {
  std::string type;
  std::vector<double> numbers;
};

/// Reads "TYPE:number..." with exactly `count` numbers; nothing for the type "INV".
std::optional<Event> read_event(std::optional<std::string_view> text, std::size_t count) {
  const Strings pieces = split(text.value_or(""), ":");
  // An absent event yields no pieces, so the count check fails before `pieces[0]` is touched. With
  // a count of 2, "CHG:3:1" has the three pieces needed.
  if (pieces.size() != count + 1 || trim(pieces[0]) == "INV") return std::nullopt;
  Event event{.type = std::string(trim(pieces[0])), .numbers = {}};
  for (std::size_t index = 1; index <= count; ++index) {
    const auto number = to_finite_number(pieces[index]);
    if (!number) return std::nullopt;
    event.numbers.push_back(*number);
  }
  return event;
}

}  // namespace

std::string formspec_escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '\\' || c == '[' || c == ']' || c == ';' || c == ',') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

TableEvent explode_table_event(std::optional<std::string_view> event) {
  const auto read = read_event(event, 2);
  if (!read) return {};
  return {.type = read->type, .row = read->numbers[0], .column = read->numbers[1]};
}

TextlistEvent explode_textlist_event(std::optional<std::string_view> event) {
  const auto read = read_event(event, 1);
  if (!read) return {};
  return {.type = read->type, .index = read->numbers[0]};
}

ScrollbarEvent explode_scrollbar_event(std::optional<std::string_view> event) {
  // Both events are a type and one number, so only the field name changes here.
  TextlistEvent read = explode_textlist_event(event);
  return {.type = std::move(read.type), .value = read.index};
}

}  // namespace keldra
