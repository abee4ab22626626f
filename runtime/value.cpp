/*
 * Stores and finds the entries of tables, and hashes and copies values. `set` sends a key either
 * to `list_`, which holds the keys 1, 2, 3 and so on, or to `entries_`. Closing a gap moves
 * entries into the list, and clearing an item in its middle moves the tail out again. Few entries
 * are searched in a row, more through hash chains in `buckets_` and `successors_`, which have to
 * change in step with `entries_`. `Copier` does the deep copies for `Arena` and `PackedValues`.
 */
#include "runtime/value.h"

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "runtime/error.h"

namespace keldra {
namespace {

/// Up to this many entries, a search is quicker than a hash.
constexpr std::size_t max_unindexed = 8;
constexpr std::size_t first_capacity = 4;
constexpr std::array<std::string_view, 3> axis_names = {"x", "y", "z"};

const Value& nil() {
  static const Value value;
  return value;
}

/// `key` as a whole number from 1 to `size`; otherwise 0.
std::size_t index_within(const Value& key, std::size_t size) {
  // A key that is no number counts as 0 and fails the range test, as NaN does. The range comes
  // before the cast, which is undefined for a double that does not fit. With size 3, the key 3
  // gives 3, but 2.5 and 4 give 0.
  const double number = key.number_or(0);
  const bool fits = number >= 1 && number <= static_cast<double>(size) && number == std::trunc(number);
  return fits ? static_cast<std::size_t>(number) : 0;
}

/// Lets every bit reach the low ones, which pick the bucket.
std::size_t spread(std::uint64_t bits) {
  // Small whole numbers differ only in the high bits of a double, while `bucket_of` keeps the low
  // ones, so unmixed they would all share a bucket.
  bits = (bits ^ (bits >> 32U)) * 0x9E3779B97F4A7C15ULL;
  return bits ^ (bits >> 32U);
}

/// Copies each table that it reaches once, working through a list so that depth costs no stack.
class Copier {
 public:
  explicit Copier(Arena& arena) : arena_(arena) {}

  Value copy(const Value& value) {
    Value result = counterpart(value);
    while (!unfilled_.empty()) {
      // Copied out and popped first, since `counterpart` may add to `unfilled_` and move its
      // elements.
      const auto [source, target] = unfilled_.back();
      unfilled_.pop_back();
      for (const Value& item : source->list()) target->append(counterpart(item));
      for (const auto& [key, item] : source->entries()) target->set(counterpart(key), counterpart(item));
    }
    return result;
  }

 private:
  Value counterpart(const Value& value) {
    const Table* source = value.table();
    if (!source) return value;
    // The copy is registered while still empty, so a table that contains itself finds it here
    // instead of starting another.
    Table*& target = copies_[source];
    if (!target) {
      target = &arena_.new_table();
      unfilled_.emplace_back(source, target);
    }
    return *target;
  }

  Arena& arena_;
  std::unordered_map<const Table*, Table*> copies_;
  std::vector<std::pair<const Table*, Table*>> unfilled_;
};

}  // namespace

const Value& Value::operator[](const Value& key) const { return table() ? table()->get(key) : nil(); }

std::size_t Value::hash() const {
  if (text()) return std::hash<std::string>{}(*text());
  // Adding 0 takes the sign off a negative zero, which equals the positive one.
  if (number()) return spread(std::bit_cast<std::uint64_t>(*number() + 0.0));
  if (table()) return spread(std::hash<const Table*>{}(table()));
  if (function()) return std::hash<std::string>{}(function()->name);
  return boolean() && *boolean() ? 1 : 0;
}

const Value& Table::get(const Value& key) const {
  if (const std::size_t axis = is_vector_ ? index_within(key, axis_names.size()) : 0) return get(axis_names[axis - 1]);
  if (const std::size_t index = index_within(key, list_.size())) return list_[index - 1];
  const Position position = find_entry(key);
  return position == nowhere ? nil() : entries_[position].second;
}

void Table::set(Value key, Value value) {
  // NaN equals nothing, not even itself, so an entry under it could never be found again.
  if (key.is_nil() || std::isnan(key.number_or(0))) fail("A table key must be neither nil nor NaN");
  if (const std::size_t axis = is_vector_ ? index_within(key, axis_names.size()) : 0) key = axis_names[axis - 1];

  // The next free number counts too: with 3 items, the keys 1 to 3 change the list, 4 appends and
  // 5 becomes an entry.
  const std::size_t index = index_within(key, list_.size() + 1);
  if (index == 0) {
    set_entry(std::move(key), std::move(value));
  } else if (index > list_.size()) {
    append(std::move(value));
  } else {
    set_in_list(index, std::move(value));
  }
}

void Table::append(Value value) {
  if (value.is_nil()) return;
  if (list_.empty()) list_.reserve(first_capacity);
  list_.push_back(std::move(value));

  // The value may have closed a gap before entries with the following numbers.
  while (!entries_.empty()) {
    const Position next = find_entry(list_.size() + 1);
    if (next == nowhere) break;
    list_.push_back(std::move(entries_[next].second));
    // Only the value has been moved out. The key must still be intact, because `unlink` hashes it
    // to find the chain.
    remove_entry(next);
  }
}

void Table::set_in_list(std::size_t index, Value value) {
  if (!value.is_nil()) {
    list_[index - 1] = std::move(value);
    return;
  }
  // Clearing item 3 of 5 makes entries of items 4 and 5 and leaves a list of 2. Setting 3 again
  // brings them back through `append`.
  for (std::size_t later = index; later < list_.size(); ++later) set_entry(later + 1, std::move(list_[later]));
  list_.resize(index - 1);
}

void Table::set_entry(Value key, Value value) {
  const Position position = find_entry(key);
  if (value.is_nil()) {
    if (position != nowhere) remove_entry(position);
    return;
  }
  if (position != nowhere) {
    entries_[position].second = std::move(value);
    return;
  }

  if (entries_.empty()) entries_.reserve(first_capacity);
  entries_.emplace_back(std::move(key), std::move(value));
  // An index serves as many entries as it has buckets. The ninth entry builds the first one, with
  // bit_ceil(18) = 32 buckets; the 33rd entry raises that to 128.
  if (entries_.size() <= buckets_.size()) {
    link(static_cast<Position>(entries_.size() - 1));
  } else if (entries_.size() > max_unindexed) {
    rebuild_index();
  }
}

Table::Position Table::find_entry(const Value& key) const {
  if (buckets_.empty()) {
    for (Position position = 0; position < entries_.size(); ++position) {
      if (entries_[position].first == key) return position;
    }
    return nowhere;
  }
  Position position = buckets_[bucket_of(key)];
  while (position != nowhere && entries_[position].first != key) position = successors_[position];
  return position;
}

void Table::remove_entry(Position position) {
  const auto last = static_cast<Position>(entries_.size() - 1);
  unlink(position);
  if (position != last) {
    unlink(last);
    entries_[position] = std::move(entries_[last]);
    link(position);
  }
  entries_.pop_back();
}

void Table::link(Position position) {
  if (buckets_.empty()) return;
  successors_[position] = std::exchange(buckets_[bucket_of(entries_[position].first)], position);
}

void Table::unlink(Position position) {
  if (buckets_.empty()) return;
  // Following pointers to the links lets the head of a chain be cut out like any later member.
  Position* pointer = &buckets_[bucket_of(entries_[position].first)];
  while (*pointer != position) pointer = &successors_[*pointer];
  *pointer = successors_[position];
}

void Table::rebuild_index() {
  buckets_.assign(std::bit_ceil(entries_.size() * 2), nowhere);
  successors_.resize(buckets_.size());
  for (Position position = 0; position < entries_.size(); ++position) link(position);
}

Table& Arena::new_table() { return *tables_.emplace_back(std::make_unique<Table>()); }

Value Arena::copy(const Value& value) { return Copier(*this).copy(value); }

PackedValues PackedValues::pack(const std::vector<Value>& values) {
  PackedValues packed;
  // One copier serves all the values, so a table found in two of them is copied once.
  Copier copier(packed.arena);
  for (const Value& value : values) packed.values.push_back(copier.copy(value));
  return packed;
}

}  // namespace keldra
