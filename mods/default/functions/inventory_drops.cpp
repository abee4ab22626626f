/*
 * Collects what a container holds so that it can be dropped, leaving out empty slots.
 */
#include "mods/default/functions/inventory_drops.h"

namespace keldra::default_ {

void get_inventory_drops(Core& core, Vector pos, std::string_view listname, ItemList& drops) {
  for (const ItemStack& stack : core.map.get_meta(pos).get_inventory().get_list(listname)) {
    if (!stack.is_empty()) drops.push_back(stack);
  }
}

ItemList blast_container(Core& core, Vector pos, std::initializer_list<std::string_view> lists, Name item) {
  ItemList drops;
  // The lists must be read before the node is removed, because its metadata and inventory go with
  // it.
  for (const std::string_view list : lists) get_inventory_drops(core, pos, list, drops);
  drops.emplace_back(item);
  core.map.remove_node(pos);
  return drops;
}

}  // namespace keldra::default_
