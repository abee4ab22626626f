#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/form_fields.h"
#include "engine/vector.h"
#include "runtime/text.h"

// The words of a line, and what they stand for. Each reader fails for a word that is not of its form.
namespace keldra::app {

using Words = std::span<const std::string>;

/// Cuts the first word off `line`; nothing when only blanks are left. Double quotes keep a word
/// together and may open inside it; in them `\n`, `\"` and `\\` are escapes.
std::optional<std::string> take_console_word(std::string_view& line);

std::string_view without_leading_blanks(std::string_view line);

/// A word in quotes, cut short if it is long, for an error message.
std::string mention(std::string_view word);

/// A finite number.
double read_number(std::string_view word);
int read_whole_number(std::string_view word, int min, int max = std::numeric_limits<int>::max());
/// "x,y,z".
Vector read_vector(std::string_view word);
/// Words of the form KEY=VALUE.
FormFields read_fields(Words words);

struct Steps {
  long count = 0;
  double dtime = 0;
};

/// SECONDS [DTIME], rounded up to whole steps.
Steps read_steps(Words words);

}  // namespace keldra::app
