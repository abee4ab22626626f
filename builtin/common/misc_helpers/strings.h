#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace keldra {

struct SplitOptions {
  bool keep_empty = false;
  /// At most this many cuts, after which the rest is one piece; negative for no limit.
  int max_splits = -1;
  /// The separator is a pattern of `find_pattern`.
  bool is_pattern = false;
};

/// The pieces between the separators. Fails for a separator that matches the empty text.
Strings split(std::string_view text, std::string_view separator = ",", const SplitOptions& options = {});

/// The runs of characters other than white space.
Strings split_words(std::string_view text);

/// `text` in lines shorter than `max_length`, broken between words; a text that fits stays whole.
Strings wrap_text_lines(std::string_view text, std::size_t max_length);
/// The same lines, joined by line feeds.
std::string wrap_text(std::string_view text, std::size_t max_length);

}  // namespace keldra
