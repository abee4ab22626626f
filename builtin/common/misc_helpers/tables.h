#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/random.h"
#include "runtime/value.h"

// Helpers for the list part of a `Table`, and for a std::vector. Indexes count from 1.
namespace keldra {

/// The first index that holds `value`, or -1.
template <class T, class Sought>
int indexof(const std::vector<T>& list, const Sought& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin()) + 1;
}
inline int indexof(const Table& table, const Value& value) { return indexof(table.list(), value); }

/// A deep copy in `arena`, with the same sharing and cycles.
inline Table& copy(Arena& arena, Table& table) { return *arena.copy(table).table(); }

/// Appends `other`, which may be the list itself.
template <class T>
std::vector<T>& insert_all(std::vector<T>& list, const std::vector<T>& other) {
  const std::size_t count = other.size();
  for (std::size_t index = 0; index < count; ++index) list.push_back(other[index]);
  return list;
}
Table& insert_all(Table& table, const Table& other);

/// A table from each value to its key.
Table& key_value_swap(Arena& arena, const Table& table);

/// Gives a whole number between two bounds, both included.
using RandomFunction = std::function<int(int min, int max)>;

/// The indexes to shuffle; by default the whole list.
struct ShuffleRange {
  int from = 1;
  std::optional<int> to{};
};

void shuffle(Table& table, const RandomFunction& random, ShuffleRange range = {});
void shuffle(Table& table, Random& random, ShuffleRange range = {});

namespace detail {

/// The Fisher-Yates shuffle, from the top.
template <class Draw, class Exchange>
void shuffle_indexes(int from, int to, Draw&& draw, Exchange exchange) {
  for (int last = to; last > from; --last) exchange(last, from + draw(0, last - from));
}

}  // namespace detail

template <class T>
void shuffle(std::vector<T>& list, Random& random) {
  detail::shuffle_indexes(
      0, static_cast<int>(list.size()) - 1, [&](int min, int max) { return random.next(min, max); },
      [&](int a, int b) { std::iter_swap(list.begin() + a, list.begin() + b); });
}

}  // namespace keldra
