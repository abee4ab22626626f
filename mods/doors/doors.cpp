/*
 * Sets up the registry and gives access to single doors by position. `get` finds the kind of a
 * node by its name, and the `DoorObject` it returns passes toggles on to the function for that
 * kind.
 */
#include "mods/doors/doors.h"

#include "mods/default/functions/fences.h"
#include "mods/doors/common.h"
#include "mods/doors/content.h"
#include "mods/doors/door_state.h"

namespace keldra::doors {

Doors::Doors(Core& core) : core_(core), gate_collision_top_(default_::fence_collision_top(core.settings)) {
  register_hidden_node(core);
  register_content(core, *this);
}

std::optional<DoorObject> Doors::get(Vector pos) {
  const Name name = core_.map.get_node(pos).name;
  const bool is_trapdoor = registered_trapdoors.contains(name);
  if (!is_trapdoor && !registered_doors.contains(name)) return std::nullopt;
  return DoorObject(*this, pos, is_trapdoor);
}

bool DoorObject::state() const {
  Map& map = doors_->core_.map;
  const Name name = map.get_node(pos).name;
  // A trapdoor's state is in its name, a door's in its metadata, where a missing "state" reads as
  // 0, closed.
  if (is_trapdoor_) return doors_->registered_trapdoors.contains(name) && name.str().ends_with(open_suffix);
  return doors_->registered_doors.contains(name) && (map.get_meta(pos).get_int("state") & open_bit) != 0;
}

bool DoorObject::toggle(WorldObject player) const {
  // The empty node makes the toggle read the map itself.
  return is_trapdoor_ ? doors_->trapdoor_toggle(pos, {}, player) : doors_->door_toggle(pos, {}, player);
}

}  // namespace keldra::doors
