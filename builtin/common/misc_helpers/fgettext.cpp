/*
 * Fills in arguments in one pass, so a "$" within an argument stays.
 */
#include "builtin/common/misc_helpers/fgettext.h"

namespace keldra {

std::string Localizer::substitute(std::string text, const Strings& arguments) {
  if (arguments.empty()) return text;
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '$') {
      out += text[at];
      continue;
    }
    // A final "$" counts as "$0", whose index wraps to a huge number and so gives "nil".
    const char digit = ++at < text.size() ? text[at] : '0';
    const auto index = static_cast<std::size_t>(digit - '1');
    out += is_digit(digit) && index < arguments.size() ? arguments[index] : "nil";
  }
  return out;
}

}  // namespace keldra
