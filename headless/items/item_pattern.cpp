/*
 * Decides whether an item name fits a pattern, resolving aliases and groups through the item table
 * at each match, so later registrations count.
 */
#include "headless/items/item_pattern.h"

#include <algorithm>

namespace keldra::headless {

ItemPattern::ItemPattern(Name text) : text_(text) {
  constexpr std::string_view prefix = "group:";
  const std::string_view list = text;
  if (!list.starts_with(prefix)) return;
  // For "group:a,b" the name a is taken from 6 to 7 and b from 8 to 9; begin then becomes 10, past
  // the length of 9, and the loop ends.
  for (std::size_t begin = prefix.size(); begin <= list.size();) {
    const std::size_t end = std::min(list.find(',', begin), list.size());
    groups_.emplace_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
}

bool ItemPattern::matches(Name name, const ItemTable& items) const {
  if (name.empty()) return text_.empty();
  if (!is_group()) return name == items.resolve_alias(text_);
  const ItemDef* def = items.find_item(name);
  return def && std::ranges::all_of(groups_, [def](Name group) { return def->group(group) != 0; });
}

bool NodeFilter::matches(Name name) const {
  return std::ranges::any_of(patterns_, [&](const ItemPattern& pattern) { return pattern.matches(name, items_); });
}

}  // namespace keldra::headless
