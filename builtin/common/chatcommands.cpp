/*
 * Splits typed command lines into words, options and arguments. The views from cut_first_word
 * point into the line it was given.
 */
#include "builtin/common/chatcommands.h"

#include <algorithm>

#include "builtin/common/builtin_texts.h"
#include "builtin/common/misc_helpers/strings.h"

namespace keldra {

CommandLine cut_first_word(std::string_view line) {
  // For "give  me" with two blanks the word ends at 4 and the rest begins at 6. The min turns a
  // search without a match into the end of the line.
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::size_t rest = std::min(line.find_first_not_of(' ', end), line.size());
  return {.word = line.substr(0, end), .rest = line.substr(rest)};
}

CommandOptions getopts(std::string_view command, std::string_view param) {
  CommandOptions options;
  for (std::string& word : split_words(param)) {
    if (word.starts_with("--")) return {.error = builtin_texts::S("Invalid parameters (see /help @1).", command)};
    // "-ab" adds the letters a and b, while "-" and "-5" stay arguments.
    if (word.size() > 1 && word[0] == '-' && !is_digit(word[1])) {
      options.letters.append(word, 1);
    } else {
      options.arguments.push_back(std::move(word));
    }
  }
  return options;
}

}  // namespace keldra
