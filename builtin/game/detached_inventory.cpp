/*
 * Keeps the callbacks of detached inventories by name, next to the inventories that the engine
 * holds, and adds or removes both together.
 */
#include "builtin/game/detached_inventory.h"

namespace keldra {

Inventory& DetachedInventories::create_detached_inventory(std::string_view name, DetachedInventoryCallbacks callbacks,
                                                          std::string_view player_name) {
  callbacks.name = name;
  callbacks.mod_origin = creators_.current_origin();
  // A new shared record replaces the old one, so whoever still holds the old pointer keeps valid
  // callbacks.
  callbacks_[std::string(name)] = std::make_shared<const DetachedInventoryCallbacks>(std::move(callbacks));
  return inventories_.create_detached_inventory_raw(name, player_name);
}

bool DetachedInventories::remove_detached_inventory(std::string_view name) {
  erase_from(callbacks_, name);
  return inventories_.remove_detached_inventory_raw(name);
}

}  // namespace keldra
