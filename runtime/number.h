#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace keldra {

/// The default text form of a number: "%.14g".
std::string number_text(double value);

/// Reads a whole text as a number, whatever the locale: decimal or "0x" hexadecimal, with an
/// optional sign and white space around it. "nan" and "inf" are numbers here.
std::optional<double> to_number(std::string_view text);

/// As `to_number`, but nothing for NaN and the infinities.
std::optional<double> to_finite_number(std::string_view text);

/// The whole part of `value`, limited to the range of `Int`; 0 for NaN. The only safe way from a
/// number that came from outside to an integer.
template <class Int = int>
constexpr Int clamp_to(double value) {
  if (value != value) return 0;
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

/// The remainder that has the sign of the divisor.
inline double floored_mod(double value, double divisor) { return value - std::floor(value / divisor) * divisor; }
constexpr int floored_mod(int value, int divisor) { return (value % divisor + divisor) % divisor; }

namespace math {

inline double hypot(double x, double y) { return std::sqrt(x * x + y * y); }

/// 1 above the tolerance, -1 below its negative, otherwise (also for NaN) 0.
constexpr int sign(double x, double tolerance = 0) {
  if (x > tolerance) return 1;
  return x < -tolerance ? -1 : 0;
}

/// The nearest whole number, halves away from zero.
inline double round(double x) { return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

/// Fails unless `x` is a whole number of at least 0; infinite from 171 on.
double factorial(double x);

}  // namespace math

constexpr bool is_nan(double x) { return x != x; }

}  // namespace keldra
