/*
 * Registers a trapdoor as two nodes, closed and open, and switches between them. Both are derived
 * from one definition that holds the callbacks, and differ in tiles, boxes and, for the open one,
 * the drop and the creative group. The suffix of the name is the only record of the state, so
 * `trapdoor_toggle` works by adding or removing it.
 */
#include "mods/doors/common.h"

namespace keldra::doors {
namespace {

// Both slabs are 2/16 thick: this one lies at the bottom of the cell, the other stands at its
// positive z side.
constexpr Box lying{-0.5, -0.5, -0.5, 0.5, -6.0 / 16, 0.5};
constexpr Box standing{-0.5, -0.5, 6.0 / 16, 0.5, 0.5, 0.5};

// Custom boxes count as a pair: if just one is given, both nodes use the standard slabs.
bool has_own_boxes(const Hatch& hatch) { return hatch.nodebox_closed.has_value() && hatch.nodebox_opened.has_value(); }

// Takes the definition by value, as `open_node` does, so that neither node's changes reach the
// other.
NodeDef closed_node(NodeDef node, const Hatch& hatch) {
  const std::string& front = hatch.tile_front;
  const std::string& side = hatch.tile_side;
  node.tiles = {front, front + "^[transformFY", side, side, side, side};
  node.node_box = has_own_boxes(hatch) ? *hatch.nodebox_closed : fixed_box(lying);
  // The selection box stays the standard slab even when the node box is a custom one.
  node.selection_box = fixed_box(lying);
  return node;
}

NodeDef open_node(NodeDef node, const Hatch& hatch, Name closed) {
  const std::string& front = hatch.tile_front;
  const std::string& side = hatch.tile_side;
  // Tiles run top, bottom, right, left, back, front. The closed slab shows its front tile above
  // and below, the standing one on its two z sides.
  node.tiles = {side,
                side + "^[transform2",
                side + "^[transform3",
                side + "^[transform1",
                front + "^[transform46",
                front + "^[transform6"};
  node.node_box = has_own_boxes(hatch) ? *hatch.nodebox_opened : fixed_box(standing);
  node.selection_box = fixed_box(standing);
  node.groups.edit().set("not_in_creative_inventory", 1);
  node.drop = closed;
  return node;
}

}  // namespace

void Doors::register_trapdoor(std::string_view name, TrapdoorDef def) {
  const Name closed = full_name(name);
  const Name opened(concat(closed, open_suffix));
  NodeDef& node = def.node;
  fit_out(node, def.fittings, {.refusal = S("You do not own this trapdoor."), .phrase = S("a locked trapdoor")});
  node.drawtype = DrawType::nodebox;
  node.extras.set(def.hatch);
  node.on_rightclick = [this](Vector pos, Node clicked, WorldObject clicker, ItemStack& stack) {
    trapdoor_toggle(pos, clicked, clicker);
    return stack;
  };
  if (def.fittings.protected_) {
    // The description is copied into the callback, as `def` is gone by the time somebody places
    // the trapdoor.
    node.after_place_node = [this, description = *node.description](Vector pos, WorldObject placer) {
      claim(core_, pos, placer, description);
      // Returning true tells the engine not to take the item from the stack, which is how creative
      // players keep it.
      return core_.is_creative_enabled(placer->get_player_name());
    };
  } else {
    node.on_blast = [this, closed](Vector pos) {
      core_.map.remove_node(pos);
      // An open trapdoor also yields the closed item.
      return ItemList{closed};
    };
  }

  core_.register_node(opened, open_node(node, def.hatch, closed));
  core_.register_node(closed, closed_node(node, def.hatch));
  registered_trapdoors.insert({opened, closed});
}

bool Doors::trapdoor_toggle(Vector pos, std::optional<Node> node, WorldObject clicker) {
  if (!node) node = core_.map.get_node(pos);
  // The registry is asked first, so a node of another kind is refused even if its definition holds
  // `Fittings`.
  const NodeDef* def = registered_trapdoors.contains(node->name) ? core_.registered_nodes[node->name] : nullptr;
  const Fittings* fittings = def ? def->extras.find<Fittings>() : nullptr;
  if (!fittings || !may_toggle(core_, pos, clicker)) return false;

  // The present state selects the sound of the opposite one: "mymod:hatch_open" plays the closing
  // sound and becomes "mymod:hatch".
  if (const std::string_view name = node->name; name.ends_with(open_suffix)) {
    play_door_sound(core_, pos, fittings->sound_close, fittings->gain_close);
    node->name = Name(name.substr(0, name.size() - open_suffix.size()));
  } else {
    play_door_sound(core_, pos, fittings->sound_open, fittings->gain_open);
    node->name = Name(concat(name, open_suffix));
  }
  // Keeps `param2` and the metadata, and with them the direction and the owner's claim.
  core_.map.swap_node(pos, *node);
  return true;
}

}  // namespace keldra::doors
