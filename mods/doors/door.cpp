/*
 * Registers a door as one craft item and four nodes, one for each state, and puts doors into the
 * world when the item is used. `register_door` translates the older options and hands over to
 * `register_`, which gives the item its `DoorPlacer` and then shapes a single node definition that
 * is registered four times with changing meshes. When a player places the item, the placer picks
 * the lower cell, derives the hinge side from the neighbour, and writes the lower node before
 * `complete_door` adds the upper half and the state.
 */
#include "builtin/game/falling/falling.h"
#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "builtin/game/item_s.h"
#include "mods/doors/common.h"
#include "mods/doors/door_state.h"

namespace keldra::doors {
namespace {

/// Both cells must give way, and be open to the placer.
std::optional<Vector> find_lower_cell(const Core& core, WorldObject placer, const PointedThing& pointed) {
  // A node that gives way is replaced by the door; otherwise the door goes to the cell in front of
  // the clicked face.
  const Vector pos = gives_way(core, pointed.under) ? pointed.under : pointed.above;
  if (!gives_way(core, pos) || !gives_way(core, pos.above())) return std::nullopt;
  const std::string& name = placer->get_player_name();
  if (core.is_protected(pos, name) || core.is_protected(pos.above(), name)) return std::nullopt;
  return pos;
}

/// A door to the placer's left makes this one the right wing of a double door.
int closed_state(const Core& core, Vector pos, int facing) {
  // Adding 3 modulo 4 is a quarter turn back without a negative number: facing 0 gives 3, facing 1
  // gives 0.
  const Vector left = pos + *facedir_to_dir((facing + 3) % facings);
  // `shape_as_door` puts every door node into this group, but the hidden upper node is not in it,
  // so just a lower half at the same height counts.
  return core.get_item_group(core.map.get_node(left).name, "door") == 1 ? right_hinge_bit : 0;
}

/// The `on_place` of a door's item.
struct DoorPlacer {
  Core& core;
  Name door{};
  std::string description{};
  bool is_owned = false;
  SoundEntry sound{};

  StackResult operator()(ItemStack& stack, WorldObject placer, const PointedThing& pointed) const {
    if (!pointed.is_node()) return stack;
    // The clicked node's own right-click action goes first, and then nothing is placed.
    if (const NodeDef* receiver = rightclick_receiver(core, placer, pointed)) {
      return receiver->on_rightclick(pointed.under, core.map.get_node(pointed.under), placer, stack, pointed);
    }
    const auto pos = find_lower_cell(core, placer, pointed);
    if (!pos) return stack;

    const int facing = dir_to_facedir(placer->get_look_dir());
    const int state = closed_state(core, *pos, facing);
    // Read before `set_node` overwrites it, because the callbacks at the end receive the node that
    // was replaced.
    const Node oldnode = core.map.get_node(*pos);
    const Node newnode{.name = node_name(door, state), .param2 = facing};
    core.map.set_node(*pos, newnode);
    // Has to follow `set_node`, which clears the metadata of the cell: a state written earlier
    // would be lost.
    complete_door(core, *pos, facing, state);
    if (is_owned) claim(core, *pos, placer, description);

    use_up_item(core, stack, placer);
    core.effects.sound_play(sound, {.pos = pos});
    // Runs last, so that the callbacks meet a finished door and the stack as `use_up_item` left
    // it.
    run_placenode_callbacks(core, *pos, newnode, placer, oldnode, stack, pointed);
    return stack;
  }
};

void shape_as_door(NodeDef& node, Name door, const Fittings& fittings) {
  node.drawtype = DrawType::mesh;
  // The craft item has already taken its copy of the image, which the placed nodes do without.
  node.inventory_image = Field<std::string>();
  node.sunlight_propagates = true;
  node.walkable = true;
  node.buildable_to = false;
  // One box serves both cells: it starts at the floor of the lower one and ends at 1.5, the top of
  // the upper one. It is 2/16 of a node thick.
  node.selection_box = node.collision_box = fixed_box({-0.5, -0.5, -0.5, 0.5, 1.5, -6.0 / 16});
  node.groups = node.groups->with({{"not_in_creative_inventory", 1}, {"door", 1}});
  node.drop = door;
  // Turning the lower node alone would leave the hidden node's hinge box where it was.
  node.on_rotate = [] { return false; };
  // Closing comes before opening in both pairs, since `door_toggle` picks by the open bit of the
  // new state: 0 is closed, 1 is open.
  node.extras.set(DoorField{{.name = door,
                             .sounds = {fittings.sound_close, fittings.sound_open},
                             .gains = {fittings.gain_close, fittings.gain_open}}});
}

/// However the door goes, its upper half goes with it.
void tie_to_upper_half(Core& core, NodeDef& node, Name door, bool is_owned) {
  // Swapping a node runs no destructor, so a toggle leaves the upper half in place.
  node.on_destruct = [&core](Vector pos) { remove_upper_half(core, pos); };
  node.after_dig_node = [&core](Vector pos) { check_for_falling(core, pos.above()); };
  // The handler below removes the door without asking for an owner, so an owned door does not get
  // it.
  if (is_owned) return;
  // `remove_node` triggers `on_destruct`, which takes away the upper half as well.
  node.on_blast = [&core, door](Vector pos) {
    core.map.remove_node(pos);
    return ItemList{door};
  };
}

}  // namespace

void Doors::register_(std::string_view name, DoorDef def) {
  const Name door = full_name(name);
  const bool is_owned = def.fittings.protected_;
  NodeDef& node = def.node;
  // Comes before the item's registration, which copies the description, image, groups and place
  // sound out of `node`.
  fit_out(node, def.fittings, {.refusal = S("You do not own this locked door."), .phrase = S("a locked door")});

  core_.register_lbm(older_door_conversion(core_, door));
  // The leading colon lets the name carry the prefix of a mod other than the one that is loading.
  core_.register_craftitem(concat(":", door),
                           {.description = node.description,
                            .inventory_image = node.inventory_image,
                            .groups = node.groups,
                            .on_place = DoorPlacer{core_, door, node.description, is_owned, node.sounds->place}});
  if (!def.recipe.empty()) core_.crafting.register_craft(ShapedRecipe{.output = door, .recipe = def.recipe});

  // Must stay below the item's registration: it clears the image and adds the group that hides
  // nodes from the creative inventory, and the item would inherit both.
  shape_as_door(node, door, def.fittings);
  tie_to_upper_half(core_, node, door, is_owned);
  // A handler that the caller supplied is kept, and then has to do the toggling itself.
  if (!node.on_rightclick) {
    node.on_rightclick = [this](Vector pos, Node clicked, WorldObject clicker, ItemStack& stack) {
      door_toggle(pos, clicked, clicker);
      return stack;
    };
  }
  // The same definition is reused, with the mesh set anew each time. State 1, open with a left
  // hinge, gets "door_b.b3d" and the suffix "_c".
  for (const int state : {0, right_hinge_bit, open_bit, right_hinge_bit | open_bit}) {
    node.mesh = transform[state].mirrored ? "door_b.b3d" : "door_a.b3d";
    core_.register_node(concat(":", node_name(door, state)), node);
    registered_doors.insert(node_name(door, state));
  }
}

void Doors::register_door(std::string_view name, DoorDef def) {
  // Done before the tiles are chosen, because a protected door falls back to the steel texture.
  if (def.only_placer_can_open) def.fittings.protected_ = true;
  if (!def.node.tiles.has_value()) {
    def.node.tiles = {culled(def.fittings.protected_ ? "doors_door_steel.png" : "doors_door_wood.png")};
    // The part before the colon names the mod: "mymod:gate" gives "mymod". Without a colon, `find`
    // returns `npos` and the whole name is printed.
    core_.log.warning(R"x({} registered door "{}" using deprecated API method "doors.register_door()" )x"
                      R"(but did not provide the "tiles" parameter. A fallback tiledef will be used instead.)",
                      name.substr(0, name.find(':')), name);
  }
  register_(name, std::move(def));
}

}  // namespace keldra::doors
