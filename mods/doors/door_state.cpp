/*
 * Keeps the lower node, the hidden upper node and the stored state of a door in agreement. The
 * state is a two-bit number that indexes `transform`, and so decides the node name, the model and
 * the turn. Placement and the conversion of older doors both end in `complete_door`, while
 * `door_toggle` flips the open bit, swaps the lower node and stores the new state, without
 * touching the upper node.
 */
#include "mods/doors/door_state.h"

#include "mods/doors/common.h"

namespace keldra::doors {
namespace {

constexpr const char* hidden_name = "doors:hidden";

/// Nothing when the metadata holds something that is no state.
std::optional<int> read_state(const Metadata& meta, Name name) {
  // A door whose metadata has no state counts as closed, and its name tells the hinge side.
  if (!meta.contains("state")) return name.str().ends_with("_b") ? right_hinge_bit : 0;
  // Text that is not a number becomes -1, which the range check refuses.
  const double number = to_number(meta.get_string("state")).value_or(-1);
  const int state = clamp_to(number);
  // Comparing with the unconverted number refuses fractions such as 2.5, and the bounds keep the
  // later index into `transform` valid: 7 is refused.
  if (state != number || state < 0 || state >= std::ssize(transform)) return std::nullopt;
  return state;
}

void convert_older_door(Core& core, Name door, Vector pos, Node node) {
  const bool mirrored = node.name.str().ends_with('2');
  const bool right_hinged = core.map.get_meta(pos).get_int("right") != 0;
  // A model that does not match the hinge side means that the door stands open. "_b_2" with
  // "right" unset gives state 1, and with it set gives 2; "_b_1" with "right" set gives 3.
  const int state = (right_hinged ? right_hinge_bit : 0) | (mirrored != right_hinged ? open_bit : 0);
  // The name follows the model alone, so an open door in state 1 is called NAME_b until its first
  // toggle makes it NAME_a. `swap_node` keeps the rest of the metadata.
  core.map.swap_node(pos, {.name = node_name(door, mirrored ? right_hinge_bit : 0), .param2 = node.param2});
  // Overwrites the older visible upper half with the hidden node.
  complete_door(core, pos, node.param2, state);
}

}  // namespace

// Players cannot point at or dig this node, so they act on the lower half, whose box reaches up
// here. Since it is neither `buildable_to` nor `floodable`, other nodes and liquids stay out of
// the cell.
void register_hidden_node(Core& core) {
  constexpr const char* image = "doors_hidden_segment.png^default_invisible_node_overlay.png";
  core.register_node(hidden_name,
                     {.description = S("Hidden Door Segment"),
                      .drawtype = DrawType::airlike,
                      .inventory_image = image,
                      .wield_image = image,
                      .paramtype = ParamType::light,
                      .paramtype2 = ParamType2::facedir,
                      .sunlight_propagates = true,
                      // Falling nodes come to rest on it, while players meet only a small box at the hinge.
                      .walkable = true,
                      .pointable = false,
                      .diggable = false,
                      .buildable_to = false,
                      .floodable = false,
                      .collision_box = fixed_box({-15.0 / 32, 13.0 / 32, -15.0 / 32, -13.0 / 32, 0.5, -13.0 / 32}),
                      .groups = {{"not_in_creative_inventory", 1}},
                      .drop = "",
                      // It stands at the hinge whichever way the door faces, and is part of a door
                      // that its owner alone may change.
                      .on_blast = [] {},
                      .on_rotate = false});
}

void complete_door(Core& core, Vector pos, int facing, int state) {
  // The result is the same before and after a toggle, which is why the hidden node need not be
  // updated. Closed in state 0 with facing 0 gives 0; opened, state 1 has facing 1 and is
  // mirrored, and (1 + 3) % 4 is 0 again.
  const int towards_hinge = transform[state].mirrored ? (facing + 3) % facings : facing;
  // Replaces whatever is above, so a caller must know beforehand that the cell may be taken.
  core.map.set_node(pos.above(), {.name = hidden_name, .param2 = towards_hinge});
  core.map.get_meta(pos).set_int("state", state);
}

void remove_upper_half(Core& core, Vector pos) {
  if (core.map.get_node(pos.above()).name == hidden_name) core.map.remove_node(pos.above());
}

LbmSpec older_door_conversion(Core& core, Name door) {
  // The colon inside the door's name becomes an underscore, as the name already has one after
  // "doors": "mymod:gate" gives ":doors:replace_mymod_gate".
  return {.name = ":doors:replace_" + replace_all(door, ":", "_"),
          .nodenames = {Name(concat(door, "_b_1")), Name(concat(door, "_b_2"))},
          .action = std::bind_front(convert_older_door, std::ref(core), door)};
}

bool Doors::door_toggle(Vector pos, std::optional<Node> node, WorldObject clicker) {
  if (!node) node = core_.map.get_node(pos);
  const NodeDef* def = core_.registered_nodes[node->name];
  const DoorField* field = def ? def->extras.find<DoorField>() : nullptr;
  if (!field || !may_toggle(core_, pos, clicker)) return false;

  Metadata& meta = core_.map.get_meta(pos);
  const auto old_state = read_state(meta, node->name);
  // All refusals come before the first change, so a refused toggle leaves the sound, the node and
  // the metadata untouched.
  if (!old_state || node->param2 >= facings) return false;

  // Flips the open bit and keeps the hinge bit: 2 becomes 3, and 3 becomes 2.
  const int state = *old_state ^ open_bit;
  const auto& [name, sounds, gains] = field->door;
  play_door_sound(core_, pos, sounds[state & open_bit], gains[state & open_bit]);
  // The turns of opening and closing add up to a full circle. From state 0 with facing 1, opening
  // adds 1 and gives 2; closing adds 3, and 5 % 4 is 1 again. `swap_node` keeps the metadata,
  // which `set_node` would clear.
  core_.map.swap_node(pos,
                      {.name = node_name(name, state), .param2 = (node->param2 + transform[state].turn) % facings});
  meta.set_int("state", state);
  return true;
}

}  // namespace keldra::doors
