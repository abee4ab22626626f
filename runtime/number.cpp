/*
 * Turns doubles into text and text into doubles without regard to the locale, and computes
 * factorials. Reading strips white space, sign and hexadecimal prefix itself, leaves the digits to
 * `std::from_chars`, and then settles numbers too large or too small for a double.
 */
#include "runtime/number.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "runtime/error.h"
#include "runtime/text.h"

namespace keldra {
namespace {

/// What a well-formed number beyond the range of a double stands for.
double out_of_range_value(std::string_view digits, std::chars_format format) {
  const std::size_t mark = digits.find_first_of(format == std::chars_format::hex ? "pP" : "eE");
  // An exponent decides by its sign: "1e-400" gives 0, "1e400" infinity. Without one, the number
  // is tiny when only zeros, or nothing, stand before the point.
  const bool tiny = mark == std::string_view::npos ? digits.substr(0, digits.find('.')).find_first_not_of('0') == mark
                                                   : digits.substr(mark + 1).starts_with('-');
  return tiny ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace

std::string number_text(double value) {
  const bool small_whole = std::abs(value) < 1e14 && value == std::trunc(value);
  // Negative zero goes the long way, since the integer path would lose its sign. Below 1e14 a
  // whole number has at most 14 digits, so both paths agree.
  if (small_whole && (value != 0 || !std::signbit(value))) return fmt::format_int(static_cast<long long>(value)).str();

  std::array<char, 32> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 14);
  return {buffer.data(), written.ptr};
}

std::optional<double> to_number(std::string_view text) {
  text = trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  auto format = std::chars_format::general;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    format = std::chars_format::hex;
    text.remove_prefix(2);
  }
  // `std::from_chars` takes a minus itself, so "--5" and "0x-5" have to be refused here.
  if (text.empty() || text.starts_with('-')) return std::nullopt;

  double value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(
      text.data(), last, value, format);  // NOLINT(bugprone-suspicious-stringview-data-usage): bounded by `last`
  if (end != last) return std::nullopt;
  // On a range error `std::from_chars` leaves `value` untouched, which would read as 0.
  if (error == std::errc::result_out_of_range) value = out_of_range_value(text, format);
  return negative ? -value : value;
}

std::optional<double> to_finite_number(std::string_view text) {
  const auto value = to_number(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

double math::factorial(double x) {
  // NaN and infinity fail here too, because their remainder is NaN and so differs from 0.
  if (floored_mod(x, 1.0) != 0 || x < 0) fail("factorial expects a non-negative integer");
  constexpr double largest_finite = 170;
  // 171! exceeds the largest double; stopping here also keeps the loop short for huge `x`.
  if (x > largest_finite) return std::numeric_limits<double>::infinity();
  double product = 1;
  for (int factor = 2; factor <= x; ++factor) product *= factor;
  return product;
}

}  // namespace keldra
