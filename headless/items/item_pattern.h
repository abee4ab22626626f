#pragma once

#include <vector>

#include "headless/items/item_table.h"

namespace keldra::headless {

/// An item name, or "group:a,b" for every item that is in all those groups.
class ItemPattern {
 public:
  explicit ItemPattern(Name text);

  Name text() const { return text_; }
  bool is_group() const { return !groups_.empty(); }

  /// `name` is no alias. The empty name matches only the empty pattern.
  bool matches(Name name, const ItemTable& items) const;

 private:
  Name text_;
  Names groups_;
};

/// Accepts what any of several patterns matches. It remembers its last answer, so it is made for one
/// search, in which equal nodes come in runs.
class NodeFilter {
 public:
  NodeFilter(const Names& names, const ItemTable& items) : patterns_(names.begin(), names.end()), items_(items) {}

  bool operator()(Name name) const {
    if (name != last_name_) last_answer_ = matches(last_name_ = name);
    return last_answer_;
  }

 private:
  bool matches(Name name) const;

  std::vector<ItemPattern> patterns_;
  const ItemTable& items_;
  mutable Name last_name_;
  mutable bool last_answer_ = false;
};

}  // namespace keldra::headless
