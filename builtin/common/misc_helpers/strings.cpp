/*
 * Cuts texts into pieces at separators or white space, and wraps long texts by joining words into
 * lines again.
 */
#include "builtin/common/misc_helpers/strings.h"

#include "runtime/error.h"
#include "runtime/pattern.h"

namespace keldra {
namespace {

std::optional<PatternMatch> find_separator(std::string_view text, std::string_view separator, std::size_t start,
                                           bool is_pattern) {
  if (is_pattern) return find_pattern(text, separator, start);
  const std::size_t begin = text.find(separator, start);
  if (begin == std::string_view::npos) return std::nullopt;
  return PatternMatch{.begin = begin, .end = begin + separator.size(), .captures = {}};
}

}  // namespace

Strings split(std::string_view text, std::string_view separator, const SplitOptions& options) {
  Strings pieces;
  for (std::size_t start = 0;;) {
    // The limit is compared with the pieces kept so far, so dropped empty pieces do not count
    // towards it. A negative limit never equals the size and leaves cutting unlimited.
    const bool may_cut = std::ssize(pieces) != options.max_splits;
    const auto cut = may_cut ? find_separator(text, separator, start, options.is_pattern) : std::nullopt;
    // An empty match would leave `start` in place and the loop would never end.
    if (cut && cut->begin == cut->end) fail("The separator of split must not match the empty text");

    const std::string_view piece = text.substr(start, cut ? cut->begin - start : std::string_view::npos);
    if (options.keep_empty || !piece.empty()) pieces.emplace_back(piece);
    if (!cut) return pieces;
    start = cut->end;
  }
}

Strings split_words(std::string_view text) {
  Strings words;
  for (std::string_view word; !(word = take_word(text)).empty();) words.emplace_back(word);
  return words;
}

Strings wrap_text_lines(std::string_view text, std::size_t max_length) {
  if (text.size() <= max_length) return {std::string(text)};
  // Starting with one empty line keeps `back()` valid and means that a long text of white space
  // alone gives one empty line.
  Strings lines(1);
  for (std::string& word : split_words(text)) {
    std::string& line = lines.back();
    if (line.empty()) {
      line = std::move(word);
    } else if (line.size() + 1 + word.size() < max_length) {
      // The 1 is the joining space. With a maximum of 6, "aa bb ccc" becomes "aa bb" and "ccc"; a
      // word that is too long by itself still gets a line, unbroken.
      line.append(" ").append(word);
    } else {
      lines.push_back(std::move(word));
    }
  }
  return lines;
}

std::string wrap_text(std::string_view text, std::size_t max_length) {
  return join(wrap_text_lines(text, max_length), "\n");
}

}  // namespace keldra
