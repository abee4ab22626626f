#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/item_def.h"

// What nodes yield, and how it gets into the world.
namespace keldra {

class Core;

/// `item` with a palette colour in its metadata, as an item string.
std::string itemstring_with_palette(ItemStack item, int palette_index);
std::string itemstring_with_color(ItemStack item, std::string_view colorstring);

/// The drops of the node at `pos`, after its `preserve_metadata` has had its say.
ItemList preserve_node_metadata(Core& core, Vector pos, Node node, ItemList drops);

/// Adds `item` as a dropped item, a little off `pos`.
void scatter_item(Core& core, Vector pos, const ItemStack& item);

/// What the hooks of these names do until they are replaced; call them through `core`.
namespace standard {
ItemList get_node_drops(Core& core, Node node, std::optional<Name> toolname);
void handle_node_drops(Core& core, Vector pos, const ItemList& drops, WorldObject digger);
}  // namespace standard

}  // namespace keldra
