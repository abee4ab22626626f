/*
 * Keeps what the world's objects share: position, health, armour and attachment. Each change of
 * position goes through place, which updates the object, tells the object table and then carries
 * the attached children along. Parent and child hold plain pointers to each other, so set_attach
 * and set_detach change both sides together, and cut_links has to run before an object leaves the
 * world.
 */
#include "headless/objects/active_object.h"

#include "headless/objects/object_table.h"

namespace keldra::headless {
namespace {

constexpr int max_hp = 65535;
constexpr double default_punch_interval = 1.4;

const ObjectProperties& default_properties() {
  static const ObjectProperties defaults{
      .hp_max = 10,
      .breath_max = 0,
      .physical = false,
      .collide_with_objects = true,
      .collisionbox = Box{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5},
      .selectionbox = Box{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5},
      .pointable = true,
      .visual = "sprite",
      .mesh = "",
      .visual_size = VisualSize{},
      .textures = Strings{},
      .wield_item = "",
      .is_visible = true,
      .automatic_rotate = 0,
      .glow = 0,
      .stepheight = 0,
      .eye_height = 1.625,
      .zoom_fov = 0,
  };
  return defaults;
}

}  // namespace

double full_punch_interval(const ToolCapabilities& tool) {
  return tool.full_punch_interval.value_or(default_punch_interval);
}

ActiveObject::ActiveObject(ObjectTable& table, Vector pos, const ObjectProperties& properties)
    : table_(table), pos_(pos), properties_(default_properties()) {
  override_fields(properties_, properties);
  hp_ = std::clamp(*properties_.hp_max, 0, max_hp);
}

void ActiveObject::set_pos(Vector pos) {
  if (!parent_) place(pos);
}

void ActiveObject::place(Vector pos) {
  if (pos == pos_ || !pos.is_finite()) return;
  pos_ = pos;
  table_.note_move(*this);
  on_moved();
  // By index: loading blocks on the way runs callbacks, which may change the links.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t child = 0; child < children_.size(); ++child) children_[child]->place(pos_);
}

void ActiveObject::add_velocity(Vector push) {
  if ((velocity_ + push).is_finite()) velocity_ += push;
}

int ActiveObject::damage_of(const Punch& punch) const {
  if (!punch.tool_capabilities || armor_groups_["immortal"] != 0) return 0;
  const double interval = full_punch_interval(*punch.tool_capabilities);
  // A punch after 0.7 s with an interval of 1.4 has strength 0.5, so 8 points against an armour
  // rating of 50 do 0.5 * 8 * 50 / 100 = 2 damage. An interval of zero or less counts as full
  // strength and avoids the division.
  const double strength = interval > 0 ? std::clamp(punch.time_from_last_punch / interval, 0.0, 1.0) : 1;

  double damage = 0;
  for (const auto& [group, amount] : *punch.tool_capabilities->damage_groups) {
    damage += strength * amount * armor_groups_[group] / 100;
  }
  return std::clamp(clamp_to(damage), -max_hp, max_hp);
}

void ActiveObject::set_properties(const ObjectProperties& changes) { override_fields(properties_, changes); }

void ActiveObject::set_attach(const Attachment& attachment) {
  set_detach();
  auto* parent = object_as<ActiveObject>(attachment.parent);
  // Detaching ran a callback, which may have attached this object anew or begun to remove either
  // one, so the state is tested only now.
  if (!parent || parent_ || leaving_ || parent->leaving_) return;
  // Refuses the object itself and its own descendants as parent; a loop in the links would make
  // this walk endless.
  for (const ActiveObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) return;
  }
  parent_ = parent;
  parent->children_.push_back(this);
  place(parent->pos_);
}

void ActiveObject::set_detach() {
  // The link is cleared before the callback runs, so a nested call finds no parent and returns.
  ActiveObject* parent = std::exchange(parent_, nullptr);
  if (!parent) return;
  std::erase(parent->children_, this);
  parent->on_child_detached(handle_);
}

void ActiveObject::cut_links() {
  // Set first, so that callbacks run by the detaching cannot add links while the loop empties the
  // list.
  leaving_ = true;
  set_detach();
  while (!children_.empty()) children_.front()->set_detach();
}

}  // namespace keldra::headless
