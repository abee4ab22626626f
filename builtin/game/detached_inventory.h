#pragma once

#include <memory>
#include <string_view>

#include "engine/game.h"

namespace keldra {

/// Inventories that belong to no node or player.
class DetachedInventories {
 public:
  DetachedInventories(const ModContext& mods, FrameworkCalls& engine) : creators_(mods), inventories_(engine) {}

  const TextMap<std::shared_ptr<const DetachedInventoryCallbacks>>& detached_inventories = callbacks_;

  /// An empty inventory, in place of any of that name; with a `player_name`, only that player sees it.
  Inventory& create_detached_inventory(std::string_view name, DetachedInventoryCallbacks callbacks = {},
                                       std::string_view player_name = "");
  bool remove_detached_inventory(std::string_view name);

 private:
  const ModContext& creators_;
  FrameworkCalls& inventories_;
  TextMap<std::shared_ptr<const DetachedInventoryCallbacks>> callbacks_;
};

}  // namespace keldra
