/*
 * Builds colour markup as escape sequences and takes it out again. The three strip functions share
 * one scanner and differ only in the letters they pass: "c" for the text colour, "b" for the
 * background.
 */
#include "builtin/common/misc_helpers/colors.h"

#include <fmt/format.h>

#include "runtime/text.h"

namespace keldra {
namespace {

/// Removes the sequences whose letter is one of `kinds`.
std::string strip_sequences(std::string_view text, std::string_view kinds) {
  constexpr std::string_view opening = "\x1b(";
  constexpr std::size_t color_offset = 4;
  std::string out;
  for (std::size_t at = 0; (at = text.find(opening)) != std::string_view::npos;) {
    out += text.substr(0, at);
    text.remove_prefix(at);
    // The size check comes first, as it keeps the indexes 2 to 4 in range. A sequence with no
    // colour before its ")" is not stripped.
    const bool begins_sequence = text.size() > color_offset && kinds.find(text[2]) != std::string_view::npos &&
                                 text[3] == '@' && text[color_offset] != ')';
    if (!begins_sequence) {
      // Copying the opening and stepping past it keeps the loop from finding the same one again.
      out += opening;
      text.remove_prefix(opening.size());
      continue;
    }
    const std::size_t close = text.find(')');
    // An unclosed sequence stays in the output with all that follows it.
    if (close == std::string_view::npos) break;
    text.remove_prefix(close + 1);
  }
  return out.append(text);
}

}  // namespace

std::string rgba(int r, int g, int b, std::optional<int> a) {
  // (255, 0, 10) gives "#FF000A"; two digits are a minimum, so a component above 255 makes the
  // text longer.
  const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", r, g, b);
  return a ? fmt::format("{}{:02X}", opaque, *a) : opaque;
}

std::string get_color_escape_sequence(std::string_view color) { return concat("\x1b(c@", color, ")"); }

std::string get_background_escape_sequence(std::string_view color) { return concat("\x1b(b@", color, ")"); }

std::string colorize(std::string_view color, std::string_view message) {
  const std::string sequence = get_color_escape_sequence(color);
  return concat(sequence, replace_all(message, "\n", "\n" + sequence), get_color_escape_sequence("#ffffff"));
}

std::string strip_foreground_colors(std::string_view text) { return strip_sequences(text, "c"); }

std::string strip_background_colors(std::string_view text) { return strip_sequences(text, "b"); }

std::string strip_colors(std::string_view text) { return strip_sequences(text, "bc"); }

}  // namespace keldra
