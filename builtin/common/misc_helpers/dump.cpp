/*
 * Writes a value either as one nested expression or as a series of assignments. Both writers walk
 * tables depth first, with a stack of cursors of which the top one takes a step at a time. The
 * first writer tracks the tables that are open, to stop at one that contains itself; the second
 * gives each table a name when it first meets it and uses that name from then on.
 */
#include "builtin/common/misc_helpers/dump.h"

#include <unordered_map>
#include <unordered_set>

#include "runtime/literal.h"
#include "runtime/text.h"

// Both dumps keep a stack of their own, so that no depth overflows the program's.
namespace keldra {
namespace {

// Both writers deal with tables before they call this, which has no case for them.
std::string scalar_text(const Value& value) {
  if (value.number()) return number_text(*value.number());
  if (value.boolean()) return *value.boolean() ? "true" : "false";
  if (value.function()) return "<function>";
  if (!value.text()) return "nil";
  std::string quoted;
  append_quoted(quoted, *value.text(), "\\\n");
  return quoted;
}

/// A place in a table: the list part comes first, then the other entries.
struct Cursor {
  const Table* table = nullptr;
  std::size_t index = 0;

  bool in_list() const { return index < table->list().size(); }
  bool at_end() const { return index == table->list().size() + table->entries().size(); }
  // Keys of the list part count from 1. With two list elements and one other entry, indexes 0 and
  // 1 have the keys 1 and 2, index 2 is the first entry, and index 3 is the end.
  Value key() const { return in_list() ? Value(index + 1) : entry().first; }
  const Value& value() const { return in_list() ? table->list()[index] : entry().second; }
  const Table::Entry& entry() const { return table->entries()[index - table->list().size()]; }
};

class ExpressionWriter {
 public:
  explicit ExpressionWriter(std::string_view indent) : indent_(indent) {}

  std::string write(const Value& value) && {
    begin_value(value);
    while (!open_.empty()) advance(open_.back());
    return std::move(out_);
  }

 private:
  struct OpenTable : Cursor {
    // Set while the key is being written, which may take many steps if it is a table; the next
    // step on this table then closes the bracket and writes the value.
    bool in_bracketed_key = false;
  };

  void begin_value(const Value& value) {
    if (!value.table()) {
      out_ += scalar_text(value);
    } else if (!on_path_.insert(value.table()).second) {
      out_ += "<circular reference>";
    } else {
      open_.push_back({{value.table()}});
      out_ += '{';
      break_line("");
    }
  }

  void advance(OpenTable& current) {
    if (current.at_end()) return close_table();
    if (std::exchange(current.in_bracketed_key, false)) {
      out_ += "] = ";
    } else {
      if (current.index > 0) break_line(" ", ",");
      if (!current.in_list()) {
        const Value& key = current.entry().first;
        if (!is_identifier(key.text_or(""))) return begin_bracketed_key(current);
        out_.append(*key.text()).append(" = ");
      }
    }
    const Value& value = current.value();
    // The index must move before begin_value, which may push to `open_` and leave `current`
    // dangling. `value` stays valid, as it refers into the table and not into the stack.
    ++current.index;
    begin_value(value);
  }

  void begin_bracketed_key(OpenTable& current) {
    current.in_bracketed_key = true;
    out_ += '[';
    begin_value(current.entry().first);
  }

  void close_table() {
    on_path_.erase(open_.back().table);
    // The table leaves the stack before the line break, so that the closing brace is indented like
    // the line that opened it.
    open_.pop_back();
    break_line("");
    out_ += '}';
  }

  // `before` is written in both layouts. A list of 1 and 2 becomes "{1, 2}" with an empty indent;
  // otherwise each element gets a line of its own, indented once per open table.
  void break_line(std::string_view on_one_line, std::string_view before = "") {
    out_.append(before).append(indent_.empty() ? on_one_line : "\n");
    if (indent_.empty()) return;
    for (std::size_t level = 0; level < open_.size(); ++level) out_ += indent_;
  }

  std::string_view indent_;
  std::string out_;
  std::vector<OpenTable> open_;
  // Holds only tables still open, so a table that appears twice side by side is written out twice.
  std::unordered_set<const Table*> on_path_;
};

class AssignmentWriter {
 public:
  std::string write(const Value& value, std::string_view name) && {
    assign(std::string(name), value);
    while (!open_.empty()) advance(open_.back());
    return std::move(out_);
  }

 private:
  bool is_new_table(const Value& value) const { return value.table() && !names_.contains(value.table()); }
  std::string text_of(const Value& value) const {
    return value.table() ? names_.at(value.table()) : scalar_text(value);
  }

  void assign(std::string name, const Value& value) {
    const bool is_new = is_new_table(value);
    out_ += concat(name, " = ", is_new ? "{}" : text_of(value), "\n");
    if (!is_new) return;
    names_.emplace(value.table(), std::move(name));
    open_.push_back({value.table()});
  }

  void advance(Cursor& current) {
    if (current.at_end()) return open_.pop_back();
    const Value key = current.key();
    // The entry is met again once its key has been written and has a name.
    if (is_new_table(key)) return assign(concat("_G[\"table: ", names_.size(), "\"]"), key);
    const Value& value = current.value();
    // As in the other writer, `current` must not be used once assign has pushed to the stack.
    ++current.index;
    assign(concat(names_.at(current.table), "[", text_of(key), "]"), value);
  }

  std::string out_;
  std::vector<Cursor> open_;
  // Names outlive the closing of their tables, so a shared or circular table is filled once and
  // referred to by name afterwards.
  std::unordered_map<const Table*, std::string> names_;
};

}  // namespace

std::string dump(const Value& value, std::string_view indent) { return ExpressionWriter(indent).write(value); }

std::string dump2(const Value& value, std::string_view name) { return AssignmentWriter().write(value, name); }

}  // namespace keldra
