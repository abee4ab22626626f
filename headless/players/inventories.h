#pragma once

#include <variant>

#include "engine/map.h"
#include "headless/players/player.h"

namespace keldra::headless {

/// Whose an inventory is: a player's, a node's, or nobody's and known by its name.
using InventoryOwner = std::variant<WorldObject, Point, std::string>;

struct Slot {
  InventoryOwner owner{};
  std::string list{};
  int index = 0;
};

/// Finds inventories and their callbacks, whoever owns them, and keeps the detached ones.
class Inventories : Pinned {
 public:
  /// The guards and hooks of an inventory, in one form. Any may be missing.
  using Callbacks = std::shared_ptr<const DetachedInventoryCallbacks>;

  Inventories(Map& map, const ItemTable& items, const GameLink& game) : map_(map), items_(items), game_(game) {}

  Inventory& create_detached(std::string_view name, std::string_view player_name);
  bool remove_detached(std::string_view name);

  /// The inventory that has this slot; null when there is no such slot.
  Inventory* find(const Slot& slot);
  /// False for a detached inventory that is another player's.
  bool is_open_to(const InventoryOwner& owner, const Player& player) const;
  Callbacks callbacks_of(const InventoryOwner& owner) const;

 private:
  /// A removed one keeps its address, for the callbacks that still hold it.
  struct Detached {
    explicit Detached(const ItemCatalogue& items) : inventory(&items) {}

    Inventory inventory;
    std::string only_for;
    bool exists = false;
  };

  DetachedInventoryCallbacks node_callbacks(Vector pos) const;
  DetachedInventoryCallbacks player_callbacks(WorldObject player) const;

  Map& map_;
  const ItemTable& items_;
  const GameLink& game_;
  TextMap<Detached> detached_;
};

}  // namespace keldra::headless
