/*
 * Looks groups up by linear search, so ratings keep the order in which their groups were first
 * added.
 */
#include "engine/groups.h"

#include <algorithm>

namespace keldra {

bool Groups::contains(Name group) const {
  return std::ranges::find(ratings_, group, &value_type::first) != ratings_.end();
}

void Groups::set(Name group, int rating) {
  const auto found = std::ranges::find(ratings_, group, &value_type::first);
  if (found == ratings_.end()) {
    ratings_.emplace_back(group, rating);
  } else {
    found->second = rating;
  }
}

void Groups::erase(Name group) {
  std::erase_if(ratings_, [group](const value_type& entry) { return entry.first == group; });
}

// With a=1, b=2 here and b=0, c=3 in `more`, the result is a=1, b=0, c=3.
Groups Groups::with(const Groups& more) const {
  Groups merged = *this;
  for (const auto& [group, rating] : more) merged.set(group, rating);
  return merged;
}

}  // namespace keldra
