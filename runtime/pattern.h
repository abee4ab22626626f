#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace keldra {

/// Where a pattern was found, as views into the searched text.
struct PatternMatch {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::vector<std::string_view> captures;
};

/// The first match of `pattern` in `text` at or after `start`. Fails for a malformed pattern.
///
/// `.` is any byte; `%a %c %d %l %p %s %u %w %x` are the ASCII classes, and their capitals the
/// complements; `%` before any other character is that character; `[...]` and `[^...]` are sets
/// with ranges. Each may be followed by `*`, `+`, `?` or `-` (the shortest run). `^` and `$` anchor
/// and parentheses capture.
std::optional<PatternMatch> find_pattern(std::string_view text, std::string_view pattern, std::size_t start = 0);

}  // namespace keldra
