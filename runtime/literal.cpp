/*
 * Writes and reads quoted strings, writes numbers, and tests names, following the syntax of Lua.
 * append_quoted and take_quoted are counterparts: the first escapes what cannot stand in a
 * literal, and the second decodes it again through take_escape. The readers work on a view whose
 * front they cut off as they go, and move_run carries the plain stretches between special
 * characters for both directions.
 */
#include "runtime/literal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "runtime/text.h"

namespace keldra {
namespace {

bool needs_escape(char c) { return static_cast<unsigned char>(c) < ' ' || c == '"' || c == '\\' || c == '\x7f'; }

/// Cuts off what follows a backslash: a letter, a character that stands for itself, or up to three digits.
std::optional<char> take_escape(std::string_view& input) {
  // The two strings run in parallel: the character at an index of the first is decoded to the one
  // at the same index of the second. An entry added to one needs its partner in the other.
  constexpr std::string_view written = "abfnrtv\\\"'\n";
  constexpr std::string_view meant = "\a\b\f\n\r\t\v\\\"'\n";
  if (input.empty()) return std::nullopt;
  if (const std::size_t index = written.find(input.front()); index != std::string_view::npos) {
    input.remove_prefix(1);
    return meant[index];
  }

  // The digits are decimal, so "065" is the byte 65, "A". A value above 255, such as "300", or a
  // missing digit makes the escape invalid.
  const std::string_view digits = input.substr(0, 3);
  unsigned char byte = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte);
  if (error != std::errc()) return std::nullopt;
  input.remove_prefix(static_cast<std::size_t>(end - digits.data()));
  return static_cast<char>(byte);
}

/// Moves the characters before the first one that `stops` from `input` to `out`.
template <class Predicate>
void move_run(std::string_view& input, std::string& out, Predicate stops) {
  const auto length = static_cast<std::size_t>(std::ranges::find_if(input, stops) - input.begin());
  out.append(input.substr(0, length));
  input.remove_prefix(length);
}

}  // namespace

void append_quoted(std::string& out, std::string_view text, std::string_view line_feed) {
  out += '"';
  // Each round copies a plain run and then handles one special character, which the loop step
  // removes. The break on empty text comes first, so the step has a character to remove.
  for (;; text.remove_prefix(1)) {
    move_run(text, out, [](char c) { return needs_escape(c); });
    if (text.empty()) break;
    const char c = text.front();
    if (c == '\n') {
      out += line_feed;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      // Padded to three digits so that a digit after it is not read as part of the escape: byte 1
      // followed by "2" becomes \0012, which reads back as 001 and then "2".
      fmt::format_to(std::back_inserter(out), "\\{:03}", int{c});
    }
  }
  out += '"';
}

std::optional<std::string> take_quoted(std::string_view& input) {
  if (!input.starts_with('"') && !input.starts_with('\'')) return std::nullopt;
  const char quote = input.front();
  // Parsing goes on in a copy, so `input` moves past the literal only on success and is untouched
  // when the result is empty.
  std::string_view rest = input.substr(1);
  std::string text;
  while (true) {
    // The other kind of quote is ordinary text here, and so is a bare line feed.
    move_run(rest, text, [quote](char c) { return c == quote || c == '\\'; });
    if (rest.empty()) return std::nullopt;
    if (rest.front() == quote) break;
    rest.remove_prefix(1);
    const auto escaped = take_escape(rest);
    if (!escaped) return std::nullopt;
    text += *escaped;
  }
  input = rest.substr(1);
  return text;
}

void append_exact(std::string& out, double number) {
  std::array<char, 32> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  // Whole numbers are the common case and quicker to write; zero is left out for the sake of its sign.
  const long long whole = std::abs(number) < 1e15 ? static_cast<long long>(number) : 0;
  // 3.0 is written as "3". 2.5 is cut to 2, does not match, and takes the shortest form that reads
  // back as the same double. NaN and infinity fail the size test above, so they are not cast to an
  // integer.
  const bool is_whole = whole != 0 && static_cast<double>(whole) == number;
  const auto written = is_whole ? std::to_chars(first, last, whole) : std::to_chars(first, last, number);
  out.append(first, static_cast<std::size_t>(written.ptr - first));
}

bool is_identifier(std::string_view text) {
  static constexpr std::array<std::string_view, 22> reserved = {
      "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
      "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
  if (text.empty() || is_digit(text.front())) return false;
  // Comparing the first characters rejects most words cheaply; the check for empty text above
  // makes text[0] valid.
  return std::ranges::all_of(text, [](char c) { return is_word_character(c); }) &&
         std::ranges::none_of(reserved, [text](std::string_view word) { return word[0] == text[0] && word == text; });
}

}  // namespace keldra
