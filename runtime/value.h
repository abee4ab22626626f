#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace keldra {

class Table;

/// A function as data: only its name, under which somebody may have registered it.
struct FunctionName {
  std::string name;

  friend bool operator==(const FunctionName&, const FunctionName&) = default;
};

/// Data of no fixed shape, for `dump`, `serialize` and worker jobs: nothing, a boolean, a number, a
/// text, a table or a function. A table belongs to an `Arena`; the value only points at it.
class Value {
 public:
  Value() = default;
  Value(bool flag) : data_(flag) {}
  template <class Number>
    requires std::is_arithmetic_v<Number>
  Value(Number number) : data_(static_cast<double>(number)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Table& table) : data_(&table) {}
  Value(FunctionName function) : data_(std::move(function)) {}

  bool is_nil() const { return std::holds_alternative<std::monostate>(data_); }

  // Each gives null for a value of another kind.
  const bool* boolean() const { return std::get_if<bool>(&data_); }
  const double* number() const { return std::get_if<double>(&data_); }
  const std::string* text() const { return std::get_if<std::string>(&data_); }
  const FunctionName* function() const { return std::get_if<FunctionName>(&data_); }
  Table* table() const {
    const auto* table = std::get_if<Table*>(&data_);
    return table ? *table : nullptr;
  }

  double number_or(double fallback) const { return number() ? *number() : fallback; }
  std::string_view text_or(std::string_view fallback) const { return text() ? *text() : fallback; }

  /// The entry of a table; nil when it has none or this is no table, so lookups can be chained.
  const Value& operator[](const Value& key) const;

  /// Tables are equal only to themselves.
  friend bool operator==(const Value&, const Value&) = default;

  std::size_t hash() const;

 private:
  std::variant<std::monostate, bool, double, std::string, Table*, FunctionName> data_;
};

/// A list (the keys 1, 2, 3, ... without a gap) and other entries, kept in the order of insertion;
/// the place of a removed entry goes to the last one.
class Table {
 public:
  using Entry = std::pair<Value, Value>;

  const Value& get(const Value& key) const;
  /// A nil value removes the entry. Fails for a key that is nil or NaN.
  void set(Value key, Value value);
  /// Adds `value` behind the list part.
  void append(Value value);

  const std::vector<Value>& list() const { return list_; }
  const std::vector<Entry>& entries() const { return entries_; }

  /// In a vector value the keys 1, 2 and 3 stand for "x", "y" and "z". A copy of one is a plain record.
  bool is_vector() const { return is_vector_; }
  void mark_as_vector() { is_vector_ = true; }

 private:
  using Position = std::uint32_t;
  static constexpr Position nowhere = -1;

  void set_in_list(std::size_t index, Value value);
  void set_entry(Value key, Value value);
  Position find_entry(const Value& key) const;
  void remove_entry(Position position);
  void link(Position position);
  void unlink(Position position);
  void rebuild_index();
  std::size_t bucket_of(const Value& key) const { return key.hash() & (buckets_.size() - 1); }

  std::vector<Value> list_;
  std::vector<Entry> entries_;
  // A hash index of `entries_`, made once they are many: the head of each chain, and each entry's successor.
  std::vector<Position> buckets_;
  std::vector<Position> successors_;
  bool is_vector_ = false;
};

/// Owns tables, so that sharing and cycles neither leak nor dangle. Moving it moves no table.
class Arena {
 public:
  Arena() = default;
  Arena(Arena&&) = default;
  Arena& operator=(Arena&&) = default;

  Table& new_table();

  /// A deep copy of `value` in this arena, with the same sharing and cycles.
  Value copy(const Value& value);

 private:
  std::vector<std::unique_ptr<Table>> tables_;
};

/// Which fields of a record `to_value` shows.
enum class FieldScope { own, with_defaults };

/// A value together with its tables.
struct Document {
  Arena arena{};
  Value value{};
};

/// Arguments or results on their way between threads; nil values keep their places.
struct PackedValues {
  Arena arena{};
  std::vector<Value> values{};

  /// Deep copies of `values`, with the sharing between them kept.
  static PackedValues pack(const std::vector<Value>& values);
};

}  // namespace keldra
