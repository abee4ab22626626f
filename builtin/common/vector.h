#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/vector.h"
#include "runtime/value.h"

// The text form and the rotations of a `Vector`. Rotations by right angles are exact.
namespace keldra {

/// "(%g, %g, %g)". Logs and messages use `pos_to_string`.
std::string to_string(Vector v);

struct ParsedVector {
  Vector vector{};
  /// The position after the closing parenthesis, counted from 1.
  std::size_t next = 0;
};

/// Reads "(1, 2, 3)", which must begin at position `init`, counted from 1.
std::optional<ParsedVector> vector_from_string(std::string_view text, std::size_t init = 1);

Vector rotate_around_axis(Vector v, Vector axis, double angle);
/// `rotation` holds pitch, yaw and roll in radians.
Vector rotate(Vector v, Vector rotation);
/// The rotation that turns +z into `forward`, and +y into `up`. Fails when they are not perpendicular.
Vector dir_to_rotation(Vector forward, std::optional<Vector> up = {});

// Vectors as data. `to_value` makes a plain record, these make vector values (`Table::is_vector`).
Value vector_value(Arena& arena, Vector v);
/// Of three components, of a record to copy, or of nothing for the zero vector.
Value vector_new(Arena& arena, const Value& x = {}, const Value& y = {}, const Value& z = {});
/// Takes "x", "y" and "z" of any record, and fails when one is missing.
Value vector_copy(Arena& arena, const Value& record);
/// Whether it is a vector value, and not merely a record with the three fields.
bool vector_check(const Value& value);
/// The numbers "x", "y" and "z" of a record of either kind; nothing unless all are there and finite.
std::optional<Vector> to_vector(const Value& record);

}  // namespace keldra
