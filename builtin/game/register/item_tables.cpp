/*
 * Keeps each lookup map in step with the list that gives its walking order. Definitions live in a
 * deque that only grows, so pointers to replaced or removed items stay valid. Entering an item
 * also drops an alias of the same name.
 */
#include "builtin/game/register/item_tables.h"

#include <algorithm>

namespace keldra {

void AliasMap::set(Name alias, Name target) {
  // Drops the older entry first, so an alias is listed once, and a changed one moves to the end.
  erase(alias);
  targets_.set(alias, target);
  entries_.emplace_back(alias, target);
}

void AliasMap::erase(Name alias) {
  if (!targets_.get(alias)) return;
  targets_.set(alias, std::nullopt);
  std::erase_if(entries_, [alias](const Entry& entry) { return entry.first == alias; });
}

void ItemMap::put(ItemDef& def) {
  if (const ItemDef* replaced = by_name_.get(def.name)) {
    std::ranges::replace(in_order_, replaced, &def);
  } else {
    in_order_.push_back(&def);
  }
  by_name_.set(def.name, &def);
}

void ItemMap::erase(Name name) {
  const ItemDef* def = by_name_.get(name);
  if (!def) return;
  std::erase(in_order_, def);
  by_name_.set(name, nullptr);
}

const ItemDef& ItemTables::enter(ItemDef def) {
  ItemDef& stored = definitions_.emplace_back(std::move(def));
  const auto file = [&](ItemMap& map, ItemType type) {
    // The erasing matters when a name changes type: a node entered again as a tool leaves
    // registered_nodes.
    stored.type == type ? map.put(stored) : map.erase(stored.name);
  };
  file(registered_nodes, ItemType::node);
  file(registered_craftitems, ItemType::craft);
  file(registered_tools, ItemType::tool);
  registered_items.put(stored);
  aliases_.erase(stored.name);
  return stored;
}

void ItemTables::remove(Name name) {
  for (ItemMap* map : {&registered_items, &registered_nodes, &registered_craftitems, &registered_tools})
    map->erase(name);
}

ItemDef* ItemTables::find_unlocked(Name name) {
  const ItemDef* def = registered_items[name];
  // `name` may be an alias, so the writable pointer is fetched by the definition's own name.
  return def ? registered_items.by_name_.get(def->name) : nullptr;
}

}  // namespace keldra
