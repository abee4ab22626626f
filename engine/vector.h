#pragma once

#include <cmath>

#include "runtime/number.h"
#include "runtime/record.h"

namespace keldra {

/// A position, direction, velocity or rotation. Node positions are whole numbers.
/// Text forms and rotations are in builtin/common/vector.h.
struct Vector {
  double x = 0;
  double y = 0;
  double z = 0;

  KELDRA_RECORD(x, y, z)

  static constexpr Vector zero() { return {}; }
  /// The same number on every axis.
  static constexpr Vector all(double value) { return {value, value, value}; }

  /// Component 1, 2 or 3.
  constexpr double& operator[](int axis) { return axis == 1 ? x : (axis == 2 ? y : z); }
  constexpr double operator[](int axis) const { return axis == 1 ? x : (axis == 2 ? y : z); }

  friend constexpr bool operator==(Vector, Vector) = default;
  friend constexpr Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector operator-(Vector v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector operator*(Vector v, double s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector operator*(double s, Vector v) { return v * s; }
  friend constexpr Vector operator/(Vector v, double s) { return {v.x / s, v.y / s, v.z / s}; }
  constexpr Vector& operator+=(Vector other) { return *this = *this + other; }
  constexpr Vector& operator-=(Vector other) { return *this = *this - other; }

  constexpr Vector add(double amount) const { return *this + all(amount); }
  constexpr Vector subtract(double amount) const { return *this - all(amount); }
  constexpr Vector multiply(Vector other) const { return {x * other.x, y * other.y, z * other.z}; }
  constexpr Vector divide(Vector other) const { return {x / other.x, y / other.y, z / other.z}; }
  constexpr Vector offset(double dx, double dy, double dz) const { return {x + dx, y + dy, z + dz}; }
  constexpr Vector above(double nodes = 1) const { return {x, y + nodes, z}; }
  constexpr Vector below(double nodes = 1) const { return {x, y - nodes, z}; }

  /// `function` of each component, called in the order x, y, z.
  template <class F>
  constexpr Vector apply(F&& function) const {
    return {function(x), function(y), function(z)};
  }
  template <class F>
  constexpr Vector combine(Vector other, F&& function) const {
    return {function(x, other.x), function(y, other.y), function(z, other.z)};
  }

  Vector floor() const { return {std::floor(x), std::floor(y), std::floor(z)}; }
  /// Halves go away from zero; a zero has no sign, so that the position prints as a node's does.
  Vector round() const { return Vector{math::round(x), math::round(y), math::round(z)}.add(0); }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  constexpr double dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
  constexpr Vector cross(Vector other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
  }
  double length() const { return std::sqrt(dot(*this)); }
  double distance(Vector other) const { return (*this - other).length(); }
  /// The zero vector stays what it is.
  Vector normalize() const {
    const double size = length();
    return size == 0 ? zero() : *this / size;
  }
  /// The unit vector from here towards `target`.
  Vector direction(Vector target) const { return (target - *this).normalize(); }
  double angle(Vector other) const { return std::atan2(cross(other).length(), dot(other)); }
};

/// Two corners; both belong to the area.
struct Area {
  Vector minp{};
  Vector maxp{};

  /// The cube that reaches `radius` from `centre` on every axis.
  static constexpr Area around(Vector centre, double radius) { return {centre.subtract(radius), centre.add(radius)}; }

  friend constexpr bool operator==(const Area&, const Area&) = default;
};

/// The box that two positions span, from its minima to its maxima.
constexpr Area sort(Vector a, Vector b) {
  return {a.combine(b, [](double p, double q) { return std::min(p, q); }),
          a.combine(b, [](double p, double q) { return std::max(p, q); })};
}

struct Vector2 {
  double x = 0;
  double y = 0;

  KELDRA_RECORD(x, y)

  friend constexpr bool operator==(Vector2, Vector2) = default;
};

}  // namespace keldra
