/*
 * Cuts console lines into words and converts words into numbers, vectors, form fields and time
 * steps. `take_console_word` shortens the caller's view as it goes, so repeated calls walk through
 * a line. The readers check a word before they convert it and quote it through `mention` when it
 * does not fit.
 */
#include "app/console/words.h"

#include "runtime/error.h"

namespace keldra::app {
namespace {

constexpr std::string_view blanks = " \t";
constexpr std::size_t max_mentioned_size = 60;

constexpr double default_dtime = 0.05;
constexpr double step_tolerance = 1e-9;
constexpr double max_steps = 1e9;
constexpr double max_dtime = 1e9;

char take_byte(std::string_view& line) {
  const char byte = line.front();
  line.remove_prefix(1);
  return byte;
}

/// Reads from behind an opening quote to behind the closing one.
void take_quoted_part(std::string_view& line, std::string& word) {
  while (!line.empty()) {
    const char byte = take_byte(line);
    if (byte == '"') return;
    // The backslash is already taken, so `line` starts with the character after it. Before any
    // other character it stands for itself: `\t` stays two characters.
    const bool escapes = byte == '\\' && (line.starts_with('n') || line.starts_with('"') || line.starts_with('\\'));
    const char meant = escapes ? take_byte(line) : byte;
    word += escapes && meant == 'n' ? '\n' : meant;
  }
  fail("a quote is not closed");
}

}  // namespace

std::string_view without_leading_blanks(std::string_view line) {
  // For a line of blanks the search gives `npos`, which `substr` would reject by throwing; the
  // line's size gives an empty view.
  return line.substr(std::min(line.find_first_not_of(blanks), line.size()));
}

std::optional<std::string> take_console_word(std::string_view& line) {
  line = without_leading_blanks(line);
  if (line.empty()) return std::nullopt;
  std::string word;
  // Quotes may open anywhere in a word, so `a"b c"d` becomes `ab cd`. A bare `""` is an empty
  // word, which differs from no word at all.
  while (!line.empty() && blanks.find(line.front()) == std::string_view::npos) {
    if (const char byte = take_byte(line); byte == '"') {
      take_quoted_part(line, word);
    } else {
      word += byte;
    }
  }
  return word;
}

std::string mention(std::string_view word) {
  return concat('"', utf8_prefix(word, max_mentioned_size), word.size() > max_mentioned_size ? "...\"" : "\"");
}

double read_number(std::string_view word) {
  const auto number = to_finite_number(word);
  if (!number) fail("{} is not a finite number", mention(word));
  return *number;
}

int read_whole_number(std::string_view word, int min, int max) {
  const double number = read_number(word);
  // The range is checked before the cast, which is undefined for a double that an int cannot hold.
  if (number != std::floor(number) || number < min || number > max) {
    fail("{} is not a whole number from {} to {}", mention(word), min, max);
  }
  return static_cast<int>(number);
}

Vector read_vector(std::string_view word) {
  const std::size_t first = word.find(',');
  const std::size_t last = word.rfind(',');
  // Exactly two commas mean that `first` and `last` are found and differ: in "1,2,3" they are 1
  // and 3, and the middle part is one character from index 2.
  if (std::ranges::count(word, ',') == 2) {
    const auto x = to_finite_number(word.substr(0, first));
    const auto y = to_finite_number(word.substr(first + 1, last - first - 1));
    const auto z = to_finite_number(word.substr(last + 1));
    if (x && y && z) return {*x, *y, *z};
  }
  fail("{} is not three finite numbers x,y,z", mention(word));
}

FormFields read_fields(Words words) {
  FormFields fields;
  for (const std::string& word : words) {
    // The first `=` divides, so `a=b=c` sets `a` to `b=c`.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) fail("{} is not KEY=VALUE", mention(word));
    fields[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return fields;
}

Steps read_steps(Words words) {
  // Needs at least one word, which a usage with a required SECONDS ensures.
  const double seconds = read_number(words[0]);
  const double dtime = words.size() > 1 ? read_number(words[1]) : default_dtime;
  if (seconds < 0) fail("time cannot run backwards");
  if (dtime <= 0 || dtime > max_dtime) fail("DTIME must be above 0 and at most {}", number_text(max_dtime));

  // `1 0.3` gives 3.33 and so 4 steps. The tolerance keeps a quotient that rounding left just
  // above 20 from becoming 21 steps; 0 seconds give 0 steps.
  const double count = std::ceil(seconds / dtime - step_tolerance);
  // Comes before the cast, so that a huge or infinite quotient never reaches it.
  if (count > max_steps) fail("that is more than {} steps", number_text(max_steps));
  return {.count = static_cast<long>(count), .dtime = dtime};
}

}  // namespace keldra::app
