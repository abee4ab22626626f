#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/item_catalogue.h"
#include "engine/item_def.h"

namespace keldra {

/// Alias names and their targets, in the order of registration.
class AliasMap {
 public:
  using Entry = std::pair<Name, Name>;

  std::optional<Name> operator[](Name alias) const { return targets_.get(alias); }
  void set(Name alias, Name target);
  void erase(Name alias);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  NameMap<std::optional<Name>> targets_;
  std::vector<Entry> entries_;
};

/// Definitions by name, walked in the order of registration.
class ItemMap {
 public:
  explicit ItemMap(const AliasMap& aliases) : aliases_(aliases) {}

  /// Null when neither the name nor its alias target is here.
  const ItemDef* operator[](Name name) const {
    if (const ItemDef* def = by_name_.get(name)) return def;
    const auto target = aliases_[name];
    return target ? by_name_.get(*target) : nullptr;
  }

  std::size_t size() const { return in_order_.size(); }
  auto begin() const { return in_order_.begin(); }
  auto end() const { return in_order_.end(); }

 private:
  friend class ItemTables;

  void put(ItemDef& def);
  void erase(Name name);

  const AliasMap& aliases_;
  NameMap<ItemDef*> by_name_;
  std::vector<const ItemDef*> in_order_;
};

/// The registered items, for reading. Definitions keep their addresses until shutdown.
class ItemTables : public ItemCatalogue {
  AliasMap aliases_;

 public:
  const AliasMap& registered_aliases = aliases_;
  ItemMap registered_items{aliases_};
  ItemMap registered_nodes{aliases_};
  ItemMap registered_craftitems{aliases_};
  ItemMap registered_tools{aliases_};

  /// 0 when the item is not registered or not in the group.
  int get_item_group(Name name, Name group) const {
    const ItemDef* def = registered_items[name];
    return def ? def->group(group) : 0;
  }

  const ItemDef* find_item(Name name) const final { return registered_items[name]; }
  Name resolve_alias(Name name) const final { return aliases_[name].value_or(name); }

 protected:
  /// Files `def` under its name and type, in place of any item or alias of that name.
  const ItemDef& enter(ItemDef def);
  void remove(Name name);
  /// The definition that answers for `name`, to be changed; or null.
  ItemDef* find_unlocked(Name name);
  void set_alias(Name alias, Name target) { aliases_.set(alias, target); }

 private:
  std::deque<ItemDef> definitions_;
};

}  // namespace keldra
