#pragma once

#include <optional>

#include "builtin/game/hooks.h"

namespace keldra {

class Core;

/// Where a pointed node, the position in front of it, or a pointed object is.
std::optional<Vector> get_pointed_thing_position(const PointedThing& pointed, bool above = false);

/// The pointed node's definition, when a right click is that node's to answer: it has
/// `on_rightclick`, and the clicker does not sneak. Else null.
const NodeDef* rightclick_receiver(const Core& core, WorldObject clicker, const PointedThing& pointed);

/// Hands a right click to the pointed node, if it is that node's to answer, and gives the stack to
/// keep. Nothing means that the caller goes on with its own placing:
///
///     if (auto kept = forward_rightclick(core, stack, placer, pointed)) return *kept;
std::optional<ItemStack> forward_rightclick(const Core& core, ItemStack& stack, WorldObject clicker,
                                            const PointedThing& pointed);

/// Whether a node may take the place of the one at `pos`: a registered, `buildable_to` node, and not
/// the "ignore" of an unloaded position or of the world's edge.
bool gives_way(const Core& core, Vector pos);

/// Runs every placement callback; true when one of them wants the item kept.
bool run_placenode_callbacks(const Core& core, Vector pos, Node newnode, WorldObject placer, Node oldnode,
                             ItemStack& stack, const PointedThing& pointed);

/// An older way of placing: one item of the stack becomes a dropped item.
ItemStack item_place_object(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed);

/// What the hooks of these names do until they are replaced; call them through `core`.
namespace standard {
Placement item_place(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed,
                     std::optional<int> param2);
Placement item_place_node(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed,
                          const PlaceOptions& options);
}  // namespace standard

}  // namespace keldra
