#include "engine/object.h"

namespace keldra {

// Nobody serves every environment and thread at once, so neither it nor what it hands out may hold
// anything that a call could change.
static_assert(sizeof(Object) == sizeof(void*), "Object holds no data of its own");

Object& WorldObject::nobody() {
  static Object stateless;
  return stateless;
}

const Groups& Object::get_armor_groups() const {
  static const Groups none;
  return none;
}

const ObjectProperties& Object::get_properties() const {
  static const ObjectProperties none;
  return none;
}

const std::string& Object::get_player_name() const { return Name().str(); }

Inventory& Object::get_inventory() {
  // Without a catalogue, nothing can change it.
  static Inventory without_lists;
  return without_lists;
}

Metadata& Object::get_meta() {
  // Emptied at each call, so that no caller reads what another wrote.
  thread_local Metadata scratch;
  scratch.set_fields({});
  return scratch;
}

}  // namespace keldra
