// Positions, areas and coordinates, as players type them in commands and as files keep them.
#include "builtin/common/misc_helpers/positions.h"

#include <cmath>

#include "builtin/common/misc_helpers/strings.h"
#include "fuzz/support.h"

namespace keldra::fuzz {
namespace {

/// The usual text keeps 14 significant digits and gives very large and very small numbers an exponent,
/// which the reader refuses. So a read position comes back only as near as its text, and then that
/// text stays as it is; the text with fixed decimals, which has no exponent, always comes back.
void check_written_forms(Vector pos) {
  const std::string text = pos_to_string(pos);
  const auto again = string_to_pos(text);
  const bool has_exponent = text.find('e') != std::string::npos;
  if (again.has_value() == has_exponent) fault("{} is {}read back", shown(text), again ? "" : "not ");
  if (again && pos_to_string(*again) != text) fault("{} reads back as {}", shown(text), shown(pos_to_string(*again)));

  for (const int decimals : {0, 3}) {
    const std::string fixed = pos_to_string(pos, decimals);
    const auto back = string_to_pos(fixed);
    if (!back) fault("{} is not read back", shown(fixed));
    for (int axis = 1; axis <= 3; ++axis) {
      const double allowed = 0.5 * std::pow(10, -decimals) + std::abs(pos[axis]) * 0x1p-52;
      if (std::abs((*back)[axis] - pos[axis]) > allowed) fault("{} reads back too far away", shown(fixed));
    }
  }
}

}  // namespace

void read_input(std::string_view text) {
  if (const auto pos = string_to_pos(text)) {
    if (!pos->is_finite()) fault("the position is not finite");
    check_written_forms(*pos);
  }
  for (const std::optional<Vector> relative_to : {std::optional<Vector>{}, std::optional<Vector>{{1, 2, 3}}}) {
    if (const auto area = string_to_area(text, relative_to)) {
      if (!area->minp.is_finite() || !area->maxp.is_finite()) fault("a corner of the area is not finite");
    }
  }
  const Strings words = split_words(text);
  if (words.size() < 3) return;
  for (const auto& reference : {std::optional<Vector>{}, std::optional<Vector>{{-5, 0.5, 1e9}}}) {
    const auto pos = parse_coordinates(words[0], words[1], words[2], reference);
    if (pos && !pos->is_finite()) fault("coordinates are not finite");
  }
}

}  // namespace keldra::fuzz
