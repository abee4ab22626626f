#pragma once

#include "engine/item_def.h"

namespace keldra::headless {

/// The definitions and aliases that the framework has handed over.
class ItemTable final : public ItemCatalogue {
 public:
  void add(const ItemDef& def) {
    defs_.set(def.name, &def);
    aliases_.set(def.name, std::nullopt);
  }
  void remove(Name name) { defs_.set(name, nullptr); }
  void add_alias(Name name, Name target) { aliases_.set(name, target); }

  const ItemDef* find_item(Name name) const override {
    const ItemDef* def = defs_.get(name);
    return def ? def : defs_.get(resolve_alias(name));
  }
  Name resolve_alias(Name name) const override { return aliases_.get(name).value_or(name); }

  /// Null for a name that is not registered, or not as a node.
  const NodeDef* find_node(Name name) const {
    const ItemDef* def = find_item(name);
    return def && *def->type == ItemType::node ? def : nullptr;
  }

 private:
  NameMap<const ItemDef*> defs_;
  NameMap<std::optional<Name>> aliases_;
};

}  // namespace keldra::headless
