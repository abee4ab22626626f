#pragma once

#include <string>
#include <string_view>

#include "engine/item_catalogue.h"
#include "engine/item_stack.h"
#include "engine/metadata.h"

namespace keldra {

using InventoryLists = TextMap<ItemList>;

/// Named lists of slots, counted from 1. A missing list is empty and has size 0; a slot that is not
/// there reads as empty and ignores writes. Aliases are resolved on the way in.
class Inventory : Pinned {
 public:
  /// Without a catalogue it is the inventory of something that has none: it never gets a list, and
  /// no call writes to it, so one such inventory can serve every thread.
  explicit Inventory(const ItemCatalogue* items = nullptr) : items_(items) {}

  bool has_list(std::string_view list) const { return lists_.contains(list); }
  bool is_empty(std::string_view list) const;
  int get_size(std::string_view list) const;
  /// Size 0 removes the list.
  void set_size(std::string_view list, int size);

  /// A copy.
  ItemStack get_stack(std::string_view list, int index) const;
  bool set_stack(std::string_view list, int index, ItemStack stack);

  /// A view that follows later changes, until the list is resized or removed.
  const ItemList& get_list(std::string_view list) const;
  /// An existing list keeps its size, so `{}` empties it.
  void set_list(std::string_view list, ItemList stacks);

  const InventoryLists& get_lists() const { return lists_; }
  void set_lists(InventoryLists lists);

  /// Fills matching stacks first and then empty slots, `stack_max` to a slot. Returns what is left.
  ItemStack add_item(std::string_view list, ItemStack stack);
  bool room_for_item(std::string_view list, const ItemStack& stack) const;
  /// Whether the list holds at least that many; with `match_meta`, of the same metadata.
  bool contains_item(std::string_view list, const ItemStack& stack, bool match_meta = false) const;
  /// Takes up to that many of the item, from the last slot back, and returns them.
  ItemStack remove_item(std::string_view list, const ItemStack& stack);

 private:
  const ItemCatalogue* items_;
  InventoryLists lists_;
};

/// A copy of everything that is stored with a node.
struct NodeMetadataTable {
  Metadata::Fields fields{};
  InventoryLists inventory{};
};

class NodeMetadata : public Metadata {
 public:
  explicit NodeMetadata(const ItemCatalogue* items) : inventory_(items) {}

  Inventory& get_inventory() { return inventory_; }
  const Inventory& get_inventory() const { return inventory_; }

  NodeMetadataTable to_table() const { return {.fields = fields(), .inventory = inventory_.get_lists()}; }
  void from_table(NodeMetadataTable table) {
    set_fields(std::move(table.fields));
    inventory_.set_lists(std::move(table.inventory));
  }

 private:
  Inventory inventory_;
};

}  // namespace keldra
