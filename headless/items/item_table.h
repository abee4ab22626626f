#pragma once

#include "engine/item_def.h"

namespace keldra::headless {

/// The definitions and aliases that the framework has handed over.
class ItemTable final : public ItemCatalogue {
 public:
  void add(const ItemDef& def) {
    ++changes_;
    defs_.set(def.name, &def);
    aliases_.set(def.name, std::nullopt);
  }
  void remove(Name name) {
    ++changes_;
    defs_.set(name, nullptr);
  }
  void add_alias(Name name, Name target) {
    ++changes_;
    aliases_.set(name, target);
  }
  /// Grows with every change above, so that a reader can tell that nothing has changed.
  std::uint64_t changes() const { return changes_; }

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
  std::uint64_t changes_ = 0;
};

}  // namespace keldra::headless
