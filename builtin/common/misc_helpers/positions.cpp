/*
 * Turns positions and areas into text and back. The readers take off the parentheses, cut out
 * three tokens and pass them to parse_coordinates, which accepts "~" only if it has a position to
 * be relative to. If any part fails, the whole text gives no result.
 */
#include "builtin/common/misc_helpers/positions.h"

#include <fmt/format.h>

#include <array>

#include "runtime/text.h"

namespace keldra {
namespace {

/// What lies between a "(" at the start and a ")" at the end.
std::optional<std::string_view> inside_parentheses(std::string_view text) {
  // The two checks want different characters, so a text that passes has at least two and the
  // length below cannot wrap.
  if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

/// Three plain decimals, parted by one comma or white space character and any further white space.
std::optional<Vector> read_three_numbers(std::string_view text, std::optional<Vector> relative_to) {
  text = trim(text);
  std::array<std::string_view, 3> tokens;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (index > 0) {
      // Just one separator is taken. In "1 ,2,3" the space is the separator, the second token is
      // empty, and the text is refused because ",3" is left over.
      if (text.empty() || (text.front() != ',' && !is_space(text.front()))) return std::nullopt;
      text = trim(text.substr(1));
    }
    // This only finds where the token ends; whether it is a number is decided later. "1e5" stops
    // at the "e", which is no separator, and is refused.
    tokens[index] = text.substr(0, text.find_first_not_of("0123456789.-~"));
    text.remove_prefix(tokens[index].size());
  }
  return text.empty() ? parse_coordinates(tokens[0], tokens[1], tokens[2], relative_to) : std::nullopt;
}

}  // namespace

std::string pos_to_string(Vector pos, std::optional<int> decimal_places) {
  if (!decimal_places) return concat("(", pos.x, ",", pos.y, ",", pos.z, ")");
  // Argument 0 is the precision that all three numbers share, so one decimal place gives
  // "(1.0,2.5,3.0)".
  return fmt::format("({1:.{0}f},{2:.{0}f},{3:.{0}f})", std::max(*decimal_places, 0), pos.x, pos.y, pos.z);
}

std::optional<Vector> string_to_pos(std::string_view text) {
  return read_three_numbers(inside_parentheses(text).value_or(text), std::nullopt);
}

std::optional<Area> string_to_area(std::string_view text, std::optional<Vector> relative_to) {
  const auto inner = inside_parentheses(text);
  // For "(1,2,3) (4,5,6)" the inner text is "1,2,3) (4,5,6", so its first ")" ends the first
  // corner.
  const std::size_t close = inner ? inner->find(')') : std::string_view::npos;
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view second_half = trim(inner->substr(close + 1));
  if (!second_half.starts_with('(')) return std::nullopt;

  const auto first = read_three_numbers(inner->substr(0, close), relative_to);
  const auto second = read_three_numbers(second_half.substr(1), relative_to);
  return first && second ? std::optional(Area{*first, *second}) : std::nullopt;
}

std::optional<double> parse_relative_number(std::string_view text, double relative_to) {
  if (!text.starts_with('~')) return to_finite_number(text);
  const auto offset = text == "~" ? 0 : to_finite_number(text.substr(1));
  // The sum is checked again, as two finite numbers can add up to infinity.
  return offset && std::isfinite(relative_to + *offset) ? std::optional(relative_to + *offset) : std::nullopt;
}

std::optional<Vector> parse_coordinates(std::string_view x, std::string_view y, std::string_view z,
                                        std::optional<Vector> relative_to) {
  Vector pos;
  int axis = 0;
  for (const std::string_view text : {x, y, z}) {
    // Vector is indexed from 1 here, so the count goes up before its first use.
    ++axis;
    const auto number = relative_to ? parse_relative_number(text, (*relative_to)[axis]) : to_finite_number(text);
    if (!number) return std::nullopt;
    pos[axis] = *number;
  }
  return pos;
}

}  // namespace keldra
