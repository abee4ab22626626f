#include "engine/object.h"

namespace keldra {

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
  static Inventory without_lists;
  return without_lists;
}

Metadata& Object::get_meta() {
  thread_local Metadata scratch;
  scratch.set_fields({});
  return scratch;
}

}  // namespace keldra
