/*
 * Builds one marked-up string: a start mark with the domain if there is one, the text with each
 * argument between its own marks, and an end mark. The text is consumed from the front, and
 * check_placeholder runs before an argument is fetched, so the index stays within the list.
 */
#include "builtin/common/misc_helpers/translate.h"

#include "runtime/error.h"

namespace keldra {
namespace {

constexpr std::string_view argument_mark = "\033F";
constexpr std::string_view end_mark = "\033E";

void check_placeholder(std::size_t number, std::size_t expected, std::size_t argument_count) {
  if (number != expected) {
    fail("Escape sequences in string given to core.translate are not in the correct order: got @{}but expected @{}",
         number, expected);
  }
  if (number > argument_count) fail("Not enough arguments provided to core.translate");
}

}  // namespace

std::string translate(std::string_view domain, std::string_view text, std::initializer_list<std::string> arguments) {
  std::string out = domain.empty() ? "\033T" : concat("\033(T@", domain, ")");
  std::size_t used = 0;
  // An "@" that is the very last character ends the loop and is copied as it stands with the
  // remaining text.
  for (std::size_t at = 0; (at = text.find('@')) != std::string_view::npos && at + 1 < text.size();) {
    out += text.substr(0, at);
    const char escaped = text[at + 1];
    // Both characters go at once, so the second "@" of "@@" is not taken for a new escape.
    text.remove_prefix(at + 2);
    if (escaped >= '1' && escaped <= '9') {
      check_placeholder(static_cast<std::size_t>(escaped - '0'), used + 1, arguments.size());
      out.append(argument_mark).append(std::data(arguments)[used++]).append(end_mark);
    } else {
      // "@n" is a line break; any other character stands for itself, so "@@" gives "@".
      out += escaped == 'n' ? '\n' : escaped;
    }
  }
  if (used < arguments.size()) fail("Too many arguments provided to core.translate");
  out.append(text).append(end_mark);
  return out;
}

}  // namespace keldra
