/*
 * Finds text patterns by backtracking. `find_pattern` strips a leading "^" and builds one
 * `Matcher`, which turns the pattern into a list of steps and rejects malformed ones before any
 * matching. It then tries one start position after another; `match_from` walks the steps, and a
 * repeated step tries other lengths when the steps after it fail. Steps and captures are views, so
 * the pattern must outlive the matcher and the searched text must outlive the result.
 */
#include "runtime/pattern.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/text.h"

namespace keldra {
namespace {

/// Matching recurses once for each step.
constexpr std::size_t max_steps = 500;

struct Step {
  enum class Kind { character, open_capture, close_capture, end_of_text };

  Kind kind = Kind::character;
  /// A character, ".", an escape or a set, as written.
  std::string_view accepts{};
  /// One of `*+?-`, or 0 for exactly once.
  char repeat = 0;
  // Index into `Matcher::captures_`; used by the two capture kinds only.
  std::size_t capture = 0;
};

// Nothing for a letter that names no class, which tells `fits_escape` to take it literally.
std::optional<bool> is_in_class(char c, char lower_case_class) {
  switch (lower_case_class) {
    case 'a': return is_letter(c);
    // The cast keeps bytes from 0x80 up from counting as control characters where `char` is
    // signed.
    case 'c': return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
    case 'd': return is_digit(c);
    case 'l': return c >= 'a' && c <= 'z';
    case 'p': return c > ' ' && c < '\x7f' && !is_letter(c) && !is_digit(c);
    case 's': return is_space(c);
    case 'u': return c >= 'A' && c <= 'Z';
    case 'w': return is_letter(c) || is_digit(c);
    case 'x': return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    default: return std::nullopt;
  }
}

// A capital is looked up as its small letter and the answer inverted: "%D" fits whatever "%d" does
// not. Where no class exists, as in "%.", the character stands for itself.
bool fits_escape(char c, char escaped) {
  const bool complement = escaped >= 'A' && escaped <= 'Z';
  const auto inside = is_in_class(c, complement ? static_cast<char>(escaped - 'A' + 'a') : escaped);
  return inside ? *inside != complement : c == escaped;
}

// `members` comes without brackets and "^". `class_length` has made sure that a character follows
// each "%", so the step past it stays inside.
bool is_in_set(char c, std::string_view members) {
  const auto byte = [](char value) { return static_cast<unsigned char>(value); };
  for (std::size_t at = 0; at < members.size(); ++at) {
    // A "-" makes a range only between two members, and an escape cannot end one: "[a-]" accepts
    // "a" and "-", and "[a-%d]" accepts "a", "-" and digits.
    if (members[at] == '%') {
      if (fits_escape(c, members[++at])) return true;
    } else if (at + 2 < members.size() && members[at + 1] == '-' && members[at + 2] != '%') {
      if (byte(members[at]) <= byte(c) && byte(c) <= byte(members[at + 2])) return true;
      at += 2;
    } else if (members[at] == c) {
      return true;
    }
  }
  return false;
}

bool fits(char c, std::string_view accepts) {
  switch (accepts.front()) {
    case '.': return true;
    case '%': return fits_escape(c, accepts[1]);
    case '[': {
      const std::string_view members = accepts.substr(1, accepts.size() - 2);
      return members.starts_with('^') ? !is_in_set(c, members.substr(1)) : is_in_set(c, members);
    }
    default: return c == accepts.front();
  }
}

/// The length of the character, escape or set that `pattern` begins with.
std::size_t class_length(std::string_view pattern) {
  if (pattern == "%") fail("Malformed pattern: it ends with '%'");
  if (pattern.front() != '[') return pattern.front() == '%' ? 2 : 1;

  const std::size_t first_member = pattern.starts_with("[^") ? 2 : 1;
  // An escape counts as two characters, so "%]" does not close the set. Nor does a "]" in first
  // place: "[]]" is the set of "]", and "[]" is malformed.
  for (std::size_t at = first_member; at < pattern.size(); at += pattern[at] == '%' ? 2 : 1) {
    if (pattern[at] == ']' && at > first_member) return at + 1;
  }
  fail("Malformed pattern: missing ']'");
}

Step take_character_step(std::string_view& pattern) {
  Step step{.accepts = pattern.substr(0, class_length(pattern))};
  pattern.remove_prefix(step.accepts.size());
  // At the end of the pattern the piece is empty and nothing is found. A repeat sign counts only
  // right after a character, escape or set; elsewhere, as in "(a)*", it becomes a step of its own
  // that fits itself.
  if (pattern.substr(0, 1).find_first_of("*+?-") == 0) {
    step.repeat = pattern.front();
    pattern.remove_prefix(1);
  }
  return step;
}

class Matcher {
 public:
  Matcher(std::string_view text, std::string_view pattern) : text_(text) {
    std::vector<std::size_t> open_captures;
    while (!pattern.empty()) steps_.push_back(take_step(pattern, open_captures));
    if (!open_captures.empty()) fail("Malformed pattern: missing ')'");
    if (steps_.size() > max_steps) fail("The pattern is too long");
  }

  std::optional<PatternMatch> match_at(std::size_t begin) {
    if (!match_from(0, begin)) return std::nullopt;
    PatternMatch match{.begin = begin, .end = end_, .captures = {}};
    // A successful path has run through every capture step, so nothing from an earlier attempt is
    // left in `captures_`.
    for (const auto& [first, last] : captures_) match.captures.push_back(text_.substr(first, last - first));
    return match;
  }

 private:
  Step take_step(std::string_view& pattern, std::vector<std::size_t>& open_captures) {
    Step step;
    if (pattern.front() == '(') {
      // Captures are numbered by their opening parenthesis, and a closing one ends the latest
      // still open: in "((a)b)" the outer is 0 and the inner 1.
      step = {.kind = Step::Kind::open_capture, .capture = open_captures.emplace_back(captures_.size())};
      captures_.emplace_back();
    } else if (pattern.front() == ')') {
      if (open_captures.empty()) fail("Malformed pattern: missing '('");
      step = {.kind = Step::Kind::close_capture, .capture = open_captures.back()};
      // "$" is an anchor only as the very last character; in "a$b" it fits a dollar sign.
      open_captures.pop_back();
    } else if (pattern == "$") {
      step = {.kind = Step::Kind::end_of_text};
    } else {
      return take_character_step(pattern);
    }
    pattern.remove_prefix(1);
    return step;
  }

  // Matches the steps from `index` on against the text from `at` on. Repeats loop within their own
  // step, so the depth follows the number of steps and not the length of the text.
  bool match_from(std::size_t index, std::size_t at) {
    if (index == steps_.size()) {
      end_ = at;
      return true;
    }
    const Step& step = steps_[index];
    switch (step.kind) {
      case Step::Kind::character: return step.repeat == '-' ? match_shortest(index, at) : match_longest(index, at);
      case Step::Kind::open_capture: captures_[step.capture].first = at; break;
      case Step::Kind::close_capture: captures_[step.capture].second = at; break;
      case Step::Kind::end_of_text:
        if (at != text_.size()) return false;
    }
    return match_from(index + 1, at);
  }

  bool match_longest(std::size_t index, std::size_t at) {
    const Step& step = steps_[index];
    const std::size_t least = step.repeat == '*' || step.repeat == '?' ? 0 : 1;
    const std::size_t most = step.repeat == '*' || step.repeat == '+' ? text_.size() : 1;
    std::size_t run = 0;
    while (run < most && fits_at(at + run, step)) ++run;
    // Gives back one character at a time: "a+" before "aaa" tries runs of 3, 2 and 1. When the run
    // is shorter than `least`, the body is never entered.
    for (++run; run-- > least;) {
      if (match_from(index + 1, at + run)) return true;
    }
    return false;
  }

  bool match_shortest(std::size_t index, std::size_t at) {
    // The rest is tried first, beginning with an empty run; only when it fails is one more
    // character taken.
    for (; !match_from(index + 1, at); ++at) {
      if (!fits_at(at, steps_[index])) return false;
    }
    return true;
  }

  bool fits_at(std::size_t at, const Step& step) const { return at < text_.size() && fits(text_[at], step.accepts); }

  std::string_view text_;
  std::vector<Step> steps_;
  std::vector<std::pair<std::size_t, std::size_t>> captures_;
  std::size_t end_ = 0;
};

}  // namespace

std::optional<PatternMatch> find_pattern(std::string_view text, std::string_view pattern, std::size_t start) {
  const bool anchored = pattern.starts_with('^');
  Matcher matcher(text, pattern.substr(anchored ? 1 : 0));
  // "^" ties the match to `start`, not to the beginning of the text. Otherwise the end of the text
  // is tried as well, where "$" or "a*" can match nothing; a `start` beyond it finds nothing.
  const std::size_t last_begin = anchored ? std::min(start, text.size()) : text.size();
  for (std::size_t begin = start; begin <= last_begin; ++begin) {
    if (auto match = matcher.match_at(begin)) return match;
  }
  return std::nullopt;
}

}  // namespace keldra
