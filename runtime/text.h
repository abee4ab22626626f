#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/number.h"

namespace keldra {

using Strings = std::vector<std::string>;

/// A map by text that is searched with a `string_view` and walked in a fixed order.
template <class T>
using TextMap = std::map<std::string, T, std::less<>>;

/// The value under `key`, or null.
template <class Map, class Key>
auto* find_in(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

/// Removes `key`, whatever text type it has; false when it was not there.
template <class T>
bool erase_from(TextMap<T>& map, std::string_view key) {
  const auto found = map.find(key);
  if (found == map.end()) return false;
  map.erase(found);
  return true;
}

inline constexpr std::string_view whitespace = " \t\n\v\f\r";

constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_word_character(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

/// `text` without the white space at its ends.
std::string_view trim(std::string_view text);

/// Cuts the first word, and the white space before it, off `text`; empty when there is none.
std::string_view take_word(std::string_view& text);

/// `text` with its ASCII letters lowered.
std::string to_lower(std::string_view text);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// The first `size` bytes of `text` at most, not ending inside a UTF-8 character.
std::string_view utf8_prefix(std::string_view text, std::size_t size);

/// Appends a text as it is, and a number in its default text form.
template <class T>
void append_text(std::string& out, const T& piece) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
    out += number_text(static_cast<double>(piece));
  } else {
    out += piece;
  }
}

/// Joins texts, names and numbers: `concat("image[", x, ",", y, "]")`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string out;
  (append_text(out, pieces), ...);
  return out;
}

template <class Range>
std::string join(const Range& pieces, std::string_view separator) {
  std::string out;
  std::string_view pending;
  for (const auto& piece : pieces) {
    out += pending;
    append_text(out, piece);
    pending = separator;
  }
  return out;
}

}  // namespace keldra
