/*
 * Interprets the text that get returns, so an unset key stays distinct from one that reads as
 * false.
 */
#include "engine/settings.h"

namespace keldra {

std::optional<bool> Settings::get_bool(std::string_view key) const {
  const auto text = get(key);
  return text ? std::optional(is_yes(*text)) : std::nullopt;
}

std::optional<double> Settings::get_number(std::string_view key) const {
  const auto text = get(key);
  return text ? to_finite_number(*text) : std::nullopt;
}

bool is_yes(std::string_view text) {
  const std::string word = to_lower(trim(text));
  // Text that is neither a listed word nor a finite number falls back to 0, hence false; " Yes "
  // and "2" are true.
  return word == "true" || word == "yes" || word == "y" || word == "on" || to_finite_number(word).value_or(0) != 0;
}

bool is_valid_setting_key(std::string_view key) {
  // The empty key needs its own test, as both searches find nothing in it.
  return !key.empty() && key.find_first_of(whitespace) == std::string_view::npos &&
         key.find_first_of("=\"{}#") == std::string_view::npos;
}

}  // namespace keldra
