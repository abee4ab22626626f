/*
 * Tests whether an attached node still has a neighbour to hold it, and turns one into scattered
 * item drops.
 */
#include "builtin/game/falling/attached.h"

#include "builtin/game/core.h"
#include "builtin/game/falling/falling_node.h"
#include "builtin/game/item/drops.h"
#include "builtin/game/item_s.h"

namespace keldra {
namespace {

const Name attached_group = "attached_node";

}  // namespace

bool is_attached_node(const NodeDef& def) { return def.group(attached_group) != 0; }

bool check_attached_node(const Core& core, Vector pos, Node node) {
  const NodeDef* def = core.registered_nodes[node.name];
  // A wall direction that cannot be worked out from `param2` counts as up, not as down.
  const Vector direction = def && is_wallmounted(def->paramtype2)
                               ? wallmounted_to_dir(node.param2).value_or(Vector{0, 1, 0})
                               : Vector{0, -1, 0};
  const NodeDef* support = core.registered_nodes[core.map.get_node(pos + direction).name];
  // An unregistered neighbour counts as support, so only a known node that is not walkable lets
  // go.
  return !support || support->walkable;
}

void drop_attached_node(Core& core, Vector pos) {
  const Node node = core.map.get_node(pos);
  // The drops are settled while the node is still in the map, since the metadata belongs to `pos`.
  const ItemList drops = preserve_node_metadata(core, pos, node, core.get_node_drops(node, Name()));
  play_fall_sound(core, pos, node);
  core.map.remove_node(pos);
  for (const ItemStack& drop : drops) scatter_item(core, pos, drop);
}

}  // namespace keldra
