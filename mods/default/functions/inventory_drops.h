#pragma once

#include <string_view>

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Appends the stacks of one list of a node's inventory to `drops`.
void get_inventory_drops(Core& core, Vector pos, std::string_view listname, ItemList& drops);

/// The `on_blast` of a container: removes the node, and gives the stacks of its `lists` and then `item`.
ItemList blast_container(Core& core, Vector pos, std::initializer_list<std::string_view> lists, Name item);

}  // namespace keldra::default_
