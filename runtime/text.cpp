/*
 * Trims, splits, lowers, replaces and shortens text byte by byte; functions that return a view
 * point into their argument's memory.
 */
#include "runtime/text.h"

namespace keldra {

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// Taken from "  give 5", the word is "give" and " 5" stays behind.
std::string_view take_word(std::string_view& text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  std::size_t length = 0;
  while (length < text.size() && !is_space(text[length])) ++length;
  const std::string_view word = text.substr(0, length);
  text.remove_prefix(length);
  return word;
}

std::string to_lower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would be found at 0 forever, so it changes nothing. Inserted text is not
  // searched again: "aa" to "b" turns "aaa" into "ba".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

std::string_view utf8_prefix(std::string_view text, std::size_t size) {
  if (text.size() <= size) return text;
  const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U; };
  constexpr int longest_tail = 3;
  // A continuation byte just after the cut means that a character was split, so the cut moves back
  // to its first byte. Three steps suffice, as a character has at most four bytes.
  for (int backed = 0; backed < longest_tail && size > 0 && continues(size); ++backed) --size;
  return text.substr(0, size);
}

}  // namespace keldra
