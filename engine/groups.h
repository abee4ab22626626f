#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/name.h"

namespace keldra {

/// Ratings by group name, in the order given. 0 means "not in the group".
class Groups {
 public:
  using value_type = std::pair<Name, int>;

  Groups() = default;
  Groups(std::initializer_list<value_type> ratings) : ratings_(ratings) {}

  int operator[](Name group) const {
    for (const auto& [name, rating] : ratings_) {
      if (name == group) return rating;
    }
    return 0;
  }

  /// Whether there is an entry, even one of 0.
  bool contains(Name group) const;
  void set(Name group, int rating);
  void erase(Name group);
  /// These groups with `more` written over them.
  Groups with(const Groups& more) const;

  bool empty() const { return ratings_.empty(); }
  auto begin() const { return ratings_.begin(); }
  auto end() const { return ratings_.end(); }

 private:
  std::vector<value_type> ratings_;
};

}  // namespace keldra
