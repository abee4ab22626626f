/*
 * Builds tables for tests and compares them by structure. Both the builder and the comparison use
 * loops instead of recursion, so very deep tables do not exhaust the call stack.
 */
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "builtin/common/serialize.h"

namespace keldra {

/// A value from its literal.
inline Document literal(const std::string& text) { return deserialize("return " + text); }

/// Tables nested `depth` deep.
inline Table& nested_tables(Arena& arena, int depth) {
  Table* outer = &arena.new_table();
  // Grows from the inside out: the table so far becomes the only item of a new one. A depth of 1
  // or less gives one empty table.
  for (int level = 1; level < depth; ++level) {
    Table& inner = *std::exchange(outer, &arena.new_table());
    outer->append(inner);
  }
  return *outer;
}

/// Whether two values are equal to the last bit, with the same sharing and cycles and no table in common.
inline bool same_shape(const Value& first, const Value& second) {
  std::map<const Table*, const Table*> partners;
  // Tables of the second value that already have a partner. Without this, two separate tables
  // could both match one shared table.
  std::set<const Table*> taken;
  for (std::vector<std::pair<Value, Value>> pending{{first, second}}; !pending.empty();) {
    const auto [a, b] = pending.back();
    pending.pop_back();
    if (!a.table() || !b.table()) {
      const double x = a.number_or(0);
      const double y = b.number_or(0);
      // Anything but a number counts as 0 here and is decided by a != b. The sign check tells -0.0
      // from 0.0, which compare equal.
      if (std::isnan(x) ? !std::isnan(y) : a != b || std::signbit(x) != std::signbit(y)) return false;
    } else if (const auto [known, is_new] = partners.emplace(a.table(), b.table()); !is_new) {
      // A table met again must have the same partner as before. Not descending again is also what
      // ends cycles.
      if (known->second != b.table()) return false;
    } else {
      const Table& ours = *a.table();
      const Table& theirs = *b.table();
      if (a == b || !taken.insert(&theirs).second) return false;
      if (ours.list().size() != theirs.list().size() || ours.entries().size() != theirs.entries().size()) return false;
      for (std::size_t at = 0; at < ours.list().size(); ++at) pending.emplace_back(ours.list()[at], theirs.list()[at]);
      // With equal entry counts, a key missing on the other side shows up as nil against a value.
      for (const auto& [key, value] : ours.entries()) pending.emplace_back(value, theirs.get(key));
    }
  }
  return true;
}

}  // namespace keldra
