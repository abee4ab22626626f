/*
 * Passes the framework's registrations, detached inventories and held blocks on to the item table,
 * the inventories and the block loader, which must all outlive it.
 */
#pragma once

#include "headless/players/inventories.h"

namespace keldra::headless {

/// The calls that only the framework makes.
class RawCalls final : public FrameworkCalls {
 public:
  RawCalls(ItemTable& items, Inventories& inventories, BlockGrid& grid, BlockLoader& loader)
      : items_(items), inventories_(inventories), grid_(grid), loader_(loader) {}

  void register_item_raw(const ItemDef& def) override { items_.add(def); }
  void unregister_item_raw(Name name) override { items_.remove(name); }

  void register_alias_raw(Name name, Name target) override {
    items_.add_alias(name, target);
    // Blocks already in the grid may contain the aliased name, so they are resolved again now.
    // Without this, an alias registered late would miss them.
    for (const auto& [pos, block] : grid_.blocks()) block->resolve_aliases(items_);
  }

  Inventory& create_detached_inventory_raw(std::string_view name, std::string_view player_name) override {
    return inventories_.create_detached(name, player_name);
  }
  bool remove_detached_inventory_raw(std::string_view name) override { return inventories_.remove_detached(name); }

  bool forceload_block_raw(Vector pos) override {
    // Outside the world nothing is held, and the caller learns so from the result.
    if (!grid_.world().contains(node_at(pos))) return false;
    loader_.hold(blocks_at(pos));
    return true;
  }
  void forceload_free_block_raw(Vector pos) override { loader_.release(blocks_at(pos)); }

 private:
  ItemTable& items_;
  Inventories& inventories_;
  BlockGrid& grid_;
  BlockLoader& loader_;
};

}  // namespace keldra::headless
