/*
 * Writes a value as text by walking it recursively, with one Writer for each document. Each table
 * gets a number when it is first met, and a later meeting writes only that number, which keeps
 * sharing and ends cycles. Tables met too deep are queued and written after the main value, so the
 * nesting of the text stays bounded.
 */
#include "builtin/common/serialize.h"

#include <cmath>

#include "runtime/error.h"
#include "runtime/literal.h"

namespace keldra {
namespace {

class Writer {
 public:
  // Callable only on a temporary, because the result is moved out and the numbering holds for one
  // document.
  std::string write_document(const Value& value) && {
    constexpr std::size_t usual_size = 200;
    out_.reserve(usual_size);
    out_ += "return ";
    write(value, 0);
    // The list grows while it is walked.
    for (std::size_t next = 0; next < deferred_.size(); ++next) {  // NOLINT(modernize-loop-convert)
      out_ += "; ";
      // Starts at depth 1, like the contents of the outermost table, so each deferred table has
      // the full nesting allowance again.
      write_contents(*deferred_[next], 1);
    }
    return std::move(out_);
  }

 private:
  void write(const Value& value, int depth) {
    if (const std::string* text = value.text()) {
      append_quoted(out_, *text);
    } else if (const double* number = value.number()) {
      write_number(*number);
    } else if (value.table()) {
      write_table(value, depth);
    } else if (const bool* flag = value.boolean()) {
      out_ += *flag ? "true" : "false";
    } else if (const FunctionName* function = value.function()) {
      append_quoted(out_ += "loadstring(", function->name);
      out_ += ')';
    } else {
      out_ += "nil";
    }
  }

  void write_number(double number) {
    if (std::isfinite(number)) {
      append_exact(out_, number);
    } else if (std::isnan(number)) {
      out_ += "0/0";
    } else {
      out_ += number > 0 ? "1/0" : "-1/0";
    }
  }

  // The number is given before the contents are written, so a table that holds itself finds it:
  // the list t = {t} becomes "return {@1}".
  void write_table(const Value& table, int depth) {
    if (numbers_.get(table).is_nil()) {
      numbers_.set(table, numbers_.entries().size() + 1);
      // The outermost table has depth 0, so 200 tables can nest; one first met at depth 200 is
      // queued and leaves its number here.
      if (depth < max_serialized_nesting) return write_contents(*table.table(), depth + 1);
      deferred_.push_back(table.table());
    }
    append_exact(out_ += '@', *numbers_.get(table).number());
  }

  void write_contents(const Table& table, int depth) {
    out_ += '{';
    const std::size_t start = out_.size();
    for (const Value& item : table.list()) {
      separate_from(start);
      write(item, depth);
    }
    for (const auto& [key, item] : table.entries()) {
      separate_from(start);
      write_key(key, depth);
      write(item, depth);
    }
    out_ += '}';
  }

  // `start` is the length just after the opening brace; an unchanged length means that this is the
  // first item and needs no comma.
  void separate_from(std::size_t start) {
    if (out_.size() == start) return;
    out_ += ',';
    out_ += ' ';
  }

  // Only identifiers stand bare. A key in brackets goes through write, so a table used as a key is
  // numbered and deferred like any other.
  void write_key(const Value& key, int depth) {
    if (key.text() && is_identifier(*key.text())) {
      out_ += *key.text();
    } else {
      out_ += '[';
      write(key, depth);
      out_ += ']';
    }
    out_ += " = ";
  }

  std::string out_;
  Table numbers_;
  std::vector<const Table*> deferred_;
};

}  // namespace

std::string serialize(const Value& value) {
  std::string text = Writer().write_document(value);
  // `deserialize` refuses a longer text, so nothing is written that could not be read back.
  if (text.size() > max_serialized_size) fail("The value is too large to be serialized");
  return text;
}

}  // namespace keldra
