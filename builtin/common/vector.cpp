/*
 * Reads and prints vectors, rotates them, and builds the tables that stand for vectors in data.
 * The rotations share exact_sin and exact_cos, which keep rounding errors out of turns by right
 * angles. Vector tables are made in make_vector, whose mark is what vector_check looks for, while
 * to_vector accepts any record with three finite numbers.
 */
#include "builtin/common/vector.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "runtime/error.h"
#include "runtime/text.h"

namespace keldra {
namespace {

using std::numbers::pi;

// std::sin(pi) is about 1.2e-16 in doubles, so multiples of pi are caught first and give a true 0.
// exact_cos does the same half a turn of pi further on, at pi / 2, -pi / 2 and so on.
double exact_sin(double angle) { return floored_mod(angle, pi) == 0 ? 0 : std::sin(angle); }
double exact_cos(double angle) { return floored_mod(angle, pi) == pi / 2 ? 0 : std::cos(angle); }

std::string_view skip_spaces(std::string_view text) {
  // Without any other character the search gives npos; the minimum turns that into an empty rest
  // instead of an out-of-range substr.
  return text.substr(std::min(text.find_first_not_of(whitespace), text.size()));
}

/// Skips white space with at most one comma in it.
std::string_view skip_separator(std::string_view text) {
  text = skip_spaces(text);
  return text.starts_with(',') ? skip_spaces(text.substr(1)) : text;
}

// A parenthesis does not end a token, so in "(1, 2, 3)" the last one is "3)".
std::string_view leading_token(std::string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](char c) { return is_space(c) || c == ','; })};
}

bool is_present(const Value& value) { return !value.is_nil() && value != Value(false); }

Value make_vector(Arena& arena, const Value& x, const Value& y, const Value& z) {
  Table& table = arena.new_table();
  table.mark_as_vector();
  table.set("x", x);
  table.set("y", y);
  table.set("z", z);
  return table;
}

}  // namespace

std::string to_string(Vector v) { return fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z); }

std::optional<ParsedVector> vector_from_string(std::string_view text, std::size_t init) {
  // Keeps init - 1 inside the text, and refuses an empty text for every init.
  if (init < 1 || init > text.size()) return std::nullopt;
  std::string_view rest = skip_spaces(text.substr(init - 1));
  if (!rest.starts_with('(')) return std::nullopt;
  rest = skip_spaces(rest.substr(1));

  Vector vector;
  for (int axis = 1; axis <= 3; ++axis) {
    std::string_view token = leading_token(rest);
    // The last token takes in every parenthesis but the last one that can close the vector.
    const bool runs_into_end = axis == 3 && !skip_separator(rest.substr(token.size())).starts_with(')');
    // In "(1, 2, 3)" the token "3)" is cut to "3" and the parenthesis stays in `rest`. In "(1, 2,
    // 3 )" the parenthesis follows by itself, so the token is left whole. Without any parenthesis
    // nothing is cut, and the check after the loop refuses the text.
    if (runs_into_end) token = token.substr(0, token.rfind(')'));
    const auto number = to_number(token);
    if (!number) return std::nullopt;
    vector[axis] = *number;
    rest = skip_separator(rest.substr(token.size()));
  }
  if (!rest.starts_with(')')) return std::nullopt;
  // `rest` begins at the closing parenthesis. For "(1, 2, 3)" that is 9 - 1 + 2 = 10, the position
  // just past the end.
  return ParsedVector{.vector = vector, .next = text.size() - rest.size() + 2};
}

// The part of v along the axis stays, and only the part across it turns. The product is v cross
// axis, which sets the direction: a quarter turn about +y takes +x to +z.
Vector rotate_around_axis(Vector v, Vector axis, double angle) {
  const Vector unit = axis.normalize();
  const Vector along = unit * unit.dot(v);
  return v.cross(unit) * exact_sin(angle) + (v - along) * exact_cos(angle) + along;
}

// Each row of the rotation matrix is dotted with v. The sines are of the negated angles, which
// sets the direction: with a yaw of pi / 2, sy is -1 and cy is 0, so +z goes to -x.
Vector rotate(Vector v, Vector rotation) {
  const auto [sp, sy, sr] = (-rotation).apply(exact_sin);
  const auto [cp, cy, cr] = rotation.apply(exact_cos);
  return {Vector{sy * sp * sr + cy * cr, sy * sp * cr - cy * sr, sy * cp}.dot(v),  //
          Vector{cp * sr, cp * cr, -sp}.dot(v),                                    //
          Vector{cy * sp * sr - sy * cr, cy * sp * cr + sy * sr, cy * cp}.dot(v)};
}

Vector dir_to_rotation(Vector forward, std::optional<Vector> up) {
  constexpr double perpendicular_tolerance = 1e-6;
  constexpr double squared_tolerance = 1e-7;

  forward = forward.normalize();
  // Pitch and yaw alone already turn +z into `forward`; the asin needs the unit length made above.
  // For -x the yaw is -atan2(-1, 0) = pi / 2, the inverse of what rotate does.
  Vector rotation{std::asin(forward.y), -std::atan2(forward.x, forward.z), 0};
  if (!up) return rotation;
  const bool perpendicular = std::abs(forward.dot(*up)) < perpendicular_tolerance;
  if (!perpendicular) fail("Invalid vectors passed to vector.dir_to_rotation().");

  // The angle has no sign: see whether turning back by it leads to the unrolled up.
  const Vector unit_up = up->normalize();
  const Vector unrolled_up = rotate({0, 1, 0}, rotation);
  const double roll = unrolled_up.angle(unit_up);
  const Vector miss = rotate_around_axis(unit_up, forward, -roll) - unrolled_up;
  // With the right sign `miss` is zero but for rounding. For a quarter turn with the wrong sign
  // the two directions are opposite, and its squared length is 4.
  rotation.z = miss.dot(miss) > squared_tolerance ? -roll : roll;
  return rotation;
}

Value vector_value(Arena& arena, Vector v) { return make_vector(arena, v.x, v.y, v.z); }

// The cases are tried in order. A table as `x` is copied when `y` or `z` is absent, and without
// `x` the result is the zero vector whatever the others hold.
Value vector_new(Arena& arena, const Value& x, const Value& y, const Value& z) {
  if (is_present(x) && is_present(y) && is_present(z)) return make_vector(arena, x, y, z);
  if (x.table()) return vector_copy(arena, x);
  if (is_present(x)) fail("Invalid arguments for vector.new()");
  return vector_value(arena, Vector::zero());
}

// Components only have to be present; they are copied as they are, without a check that they are
// numbers.
Value vector_copy(Arena& arena, const Value& record) {
  if (!is_present(record["x"]) || !is_present(record["y"]) || !is_present(record["z"])) {
    fail("Invalid vector passed to vector.copy()");
  }
  return make_vector(arena, record["x"], record["y"], record["z"]);
}

bool vector_check(const Value& value) { return value.table() && value.table()->is_vector(); }

std::optional<Vector> to_vector(const Value& record) {
  // Standing in for a missing component, NaN lets the one is_finite test refuse both missing and
  // infinite ones.
  constexpr double missing = std::numeric_limits<double>::quiet_NaN();
  const Vector v{record["x"].number_or(missing), record["y"].number_or(missing), record["z"].number_or(missing)};
  return v.is_finite() ? std::optional(v) : std::nullopt;
}

}  // namespace keldra
