/*
 * Parses serialized text into a Document whose arena holds the tables. The text is "return" and a
 * value, followed by the contents of tables that were referred to before they were written. The
 * Reader consumes the text from the front and numbers each table as it is created, so that "@" and
 * a number can refer to it again. The first malformed piece ends the reading, and deserialize then
 * gives an empty document, not a partial one.
 */
#include <charconv>
#include <cmath>

#include "builtin/common/serialize.h"
#include "runtime/literal.h"
#include "runtime/text.h"

namespace keldra {
namespace {

/// Each `read_` function answers false for text that is not well formed.
class Reader {
 public:
  Reader(std::string_view text, Arena& arena, bool safe) : rest_(text), arena_(arena), safe_(safe) {}

  bool read_document(Value& value) {
    if (take_name() != "return" || !read_value(value, 0)) return false;
    // The list grows while it is walked.
    for (std::size_t next = 0; next < deferred_.size(); ++next) {  // NOLINT(modernize-loop-convert)
      // Read from a loop at depth 1, so a long chain of references does not deepen the recursion.
      // In "return {a=@2};{b=1}" the second braces fill the table that @2 announced.
      if (!take(';') || !take('{') || !read_contents(*deferred_[next], 1)) return false;
    }
    take(';');
    return trim(rest_).empty();
  }

 private:
  bool read_value(Value& value, int depth) {
    const char first = peek();
    if (first == '"' || first == '\'') return read_text(value);
    if (is_letter(first)) return read_named(take_name(), value);
    if (take('@')) return read_reference(value);
    if (!take('{')) return read_number(value);
    // Numbered before its contents are read, so a table can refer to itself or to one around it,
    // as in "return {@1}".
    value = new_table();
    return depth < max_serialized_nesting && read_contents(*value.table(), depth + 1);
  }

  bool read_text(Value& value) {
    auto text = take_quoted(rest_);
    if (text) value = std::move(*text);
    return text.has_value();
  }

  bool read_named(std::string_view name, Value& value) {
    if (name == "loadstring") return read_function(value);
    // For "nil" the value is left alone, which relies on the caller passing one that is still nil.
    if (name != "true" && name != "false") return name == "nil";
    value = name == "true";
    return true;
  }

  bool read_function(Value& value) {
    if (!take('(')) return false;
    skip_spaces();
    auto name = take_quoted(rest_);
    // In safe mode the call must still be well formed, but the value stays nil.
    if (name && !safe_) value = FunctionName{std::move(*name)};
    return name && take(')');
  }

  /// A quotient is how the infinities and NaN are written.
  bool read_number(Value& value) {
    double number = 0;
    double divisor = 1;
    if (!read_digits(number) || (take('/') && !read_digits(divisor))) return false;
    // 1/0 gives infinity and 0/0 gives NaN; without a slash the divisor stays 1.
    value = number / divisor;
    return true;
  }

  bool read_reference(Value& value) {
    std::size_t number = 0;
    if (!read_digits(number) || number < 1 || number > tables_.size() + 1) return false;
    // Only the next free number may run ahead: with two tables known, @3 creates one to be filled
    // later, and @4 is refused above.
    if (number > tables_.size()) deferred_.push_back(&new_table());
    value = *tables_[number - 1];
    return true;
  }

  template <class Number>
  bool read_digits(Number& number) {
    skip_spaces();
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return error == std::errc();
  }

  /// From behind the opening brace to behind the closing one.
  bool read_contents(Table& table, int depth) {
    std::size_t position = 0;
    while (!take('}')) {
      if (!read_entry(table, position, depth)) return false;
      if (!take(',') && !take(';')) return take('}');
    }
    return true;
  }

  bool read_entry(Table& table, std::size_t& position, int depth) {
    Value key;
    Value item;
    if (take('[')) {
      if (!read_value(key, depth) || !take(']') || !take('=')) return false;
      // Safe mode lets a nil key through, because a function used as a key has become nil there;
      // the entry is dropped below.
      if ((key.is_nil() && !safe_) || std::isnan(key.number_or(0))) return false;
    } else if (!read_bare_key(key)) {
      // The position counts even when the item is nil, so "{nil, 5}" stores 5 under key 2.
      key = ++position;
    }
    if (!read_value(item, depth)) return false;
    if (!key.is_nil() && !item.is_nil()) table.set(std::move(key), std::move(item));
    return true;
  }

  /// Takes nothing unless a name and "=" follow.
  bool read_bare_key(Value& key) {
    if (is_digit(peek())) return false;
    const std::string_view before = rest_;
    const std::string_view name = take_name();
    if (name.empty() || !take('=')) {
      // The word is put back, since it may be a value, as in "{true}".
      rest_ = before;
      return false;
    }
    key = name;
    return true;
  }

  Table& new_table() { return *tables_.emplace_back(&arena_.new_table()); }

  void skip_spaces() {
    while (!rest_.empty() && is_space(rest_.front())) rest_.remove_prefix(1);
  }

  char peek() {
    skip_spaces();
    return rest_.empty() ? '\0' : rest_.front();
  }

  bool take(char mark) {
    if (peek() != mark) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view take_name() {
    skip_spaces();
    std::size_t length = 0;
    while (length < rest_.size() && is_word_character(rest_[length])) ++length;
    const std::string_view name = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return name;
  }

  std::string_view rest_;
  Arena& arena_;
  bool safe_;
  std::vector<Table*> tables_;
  std::vector<Table*> deferred_;
};

}  // namespace

Document deserialize(std::string_view text, bool safe) {
  Document document;
  if (text.size() > max_serialized_size || !Reader(text, document.arena, safe).read_document(document.value)) return {};
  return document;
}

}  // namespace keldra
