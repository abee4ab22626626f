#include "headless/host/markup.h"

namespace keldra::headless {
namespace {

constexpr char escape = '\x1b';

/// The sequence at the start of `text`: the escape and one character, or the escape and a
/// parenthesis. One that is never closed is the escape alone, and so is one before another escape,
/// which would otherwise take the next sequence's escape and leave its letter behind as text.
std::string_view leading_sequence(std::string_view text) {
  if (text.substr(1).starts_with(escape)) return text.substr(0, 1);
  if (!text.substr(1).starts_with('(')) return text.substr(0, 2);
  const std::size_t end = text.find_first_of(")\x1b", 1);
  return end != std::string_view::npos && text[end] == ')' ? text.substr(0, end + 1) : text.substr(0, 1);
}

bool is_color(std::string_view sequence) {
  return sequence.substr(1).starts_with("(c@") || sequence.substr(1).starts_with("(b@");
}

std::string without_markup(std::string_view text, bool keep_colors) {
  std::string out;
  for (std::size_t start = text.find(escape); start != std::string_view::npos; start = text.find(escape)) {
    const std::string_view sequence = leading_sequence(text.substr(start));
    out += text.substr(0, start);
    if (keep_colors && is_color(sequence)) out += sequence;
    text.remove_prefix(start + sequence.size());
  }
  return out += text;
}

}  // namespace

std::string resolve_translations(std::string_view text) { return without_markup(text, true); }

std::string plain_text(std::string_view text) { return without_markup(text, false); }

}  // namespace keldra::headless
