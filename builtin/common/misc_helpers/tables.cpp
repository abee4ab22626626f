/*
 * Appends, inverts and shuffles tables through their keys, with list positions counted from 1.
 * Both shuffles end in detail::shuffle_indexes, which picks the pairs while the lambda here
 * exchanges the values.
 */
#include "builtin/common/misc_helpers/tables.h"

namespace keldra {

Table& insert_all(Table& table, const Table& other) {
  const std::size_t start = table.list().size();
  // Read before the loop, since both arguments may be one table: a list of 3 then ends at 6
  // instead of growing without end.
  const std::size_t count = other.list().size();
  for (std::size_t index = 0; index < count; ++index) table.set(start + index + 1, other.list()[index]);
  return table;
}

Table& key_value_swap(Arena& arena, const Table& table) {
  Table& swapped = arena.new_table();
  // A value that occurs twice keeps the later key: {"a", "b", "a"} gives a = 3 and b = 2.
  for (std::size_t index = 0; index < table.list().size(); ++index) swapped.set(table.list()[index], index + 1);
  for (const auto& [key, value] : table.entries()) swapped.set(value, key);
  return swapped;
}

void shuffle(Table& table, const RandomFunction& random, ShuffleRange range) {
  const int to = range.to.value_or(static_cast<int>(table.list().size()));
  detail::shuffle_indexes(range.from, to, random, [&](int a, int b) {
    Value first = table.get(a);
    table.set(a, table.get(b));
    table.set(b, std::move(first));
  });
}

void shuffle(Table& table, Random& random, ShuffleRange range) {
  shuffle(table, [&](int min, int max) { return random.next(min, max); }, range);
}

}  // namespace keldra
