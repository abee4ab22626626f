#pragma once

#include "engine/item_def.h"

namespace keldra {

/// The guards and hooks of an inventory that belongs to no node or player. They answer as a node's do.
struct DetachedInventoryCallbacks {
  Callback<int(Inventory& inventory, const InventoryMove& move)> allow_move{};
  Callback<int(Inventory& inventory, const InventoryTransfer& put)> allow_put{};
  Callback<int(Inventory& inventory, const InventoryTransfer& take)> allow_take{};
  Callback<void(Inventory& inventory, const InventoryMove& move)> on_move{};
  Callback<void(Inventory& inventory, const InventoryTransfer& put)> on_put{};
  Callback<void(Inventory& inventory, const InventoryTransfer& take)> on_take{};
  /// Set by creation.
  std::string name{};
  Name mod_origin{};
};

}  // namespace keldra
