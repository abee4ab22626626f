/*
 * Joins an entity's script side to its body in the world and turns it into a record and back. The
 * constructor builds the script object, activate enters the table and runs on_activate, and then
 * each step calls advance for the movement and run_on_step for the script. Script code runs
 * through the game link under the entity's mod.
 */
#include "headless/objects/entity_object.h"

#include "headless/objects/object_table.h"

namespace keldra::headless {

void EntityRecord::write(ByteWriter& out) const {
  out.text(name);
  out.vector(pos);
  out.text(staticdata);
  out.vector(velocity);
  out.vector(rotation);
  out.count(hp);
  out.number(stored_at);
}

// The fields must be read in the order in which write puts them out; the braces evaluate them from
// left to right.
EntityRecord EntityRecord::read(ByteReader& in) {
  return {.name = Name(in.text()),
          .pos = in.vector(),
          .staticdata = std::string(in.text()),
          .velocity = in.vector(),
          .rotation = in.vector(),
          .hp = in.count(),
          .stored_at = in.number()};
}

// The script object is created under mod_, so mod_ has to stay declared before entity_ in the
// class.
EntityObject::EntityObject(ObjectTable& table, const GameLink& game, const EntityPrototype& prototype,
                           const EntityRecord& record)
    : ActiveObject(table, record.pos, prototype.initial_properties),
      game_(game),
      name_(record.name),
      mod_(prototype.mod_origin),
      entity_(prototype.create ? game.call(mod_, prototype.create) : std::make_unique<Entity>()),
      rotation_(record.rotation),
      staticdata_(record.staticdata) {
  velocity_ = record.velocity;
  if (record.hp > 0) hp_ = record.hp;
}

void EntityObject::activate(double dtime_s) {
  // The table gives out the handle, so this comes before the script object receives it.
  table_.add(*this);
  entity_->object = handle();
  entity_->name = name_;
  try {
    game_.call(mod_, [&] { entity_->on_activate(staticdata_, dtime_s); });
  } catch (...) {
    remove();
    throw;
  }
}

const MoveResult* EntityObject::advance(double dtime, Motion& motion) {
  static const MoveResult carried;
  const ObjectProperties& properties = get_properties();
  if (get_attach()) return properties.physical ? &carried : nullptr;

  // Speed changes before position: from rest, an acceleration of -10 over 0.1 s gives a speed of
  // -1 and a move of -0.1 in the same step.
  add_velocity(acceleration_ * dtime);
  if (!properties.physical) {
    place(get_pos() + velocity_ * dtime);
    return nullptr;
  }
  // The move works on a copy, so that the table and the attached children learn of the new
  // position through place.
  Vector pos = get_pos();
  const MoveResult& result = motion.move(pos, velocity_, properties.collisionbox, dtime, still_);
  place(pos);
  return &result;
}

void EntityObject::run_on_step(double dtime, const MoveResult* moveresult) {
  game_.call(mod_, [&] { entity_->on_step(dtime, moveresult); });
}

EntityRecord EntityObject::to_record(double now) {
  game_.guard([this] { staticdata_ = game_.call(mod_, [this] { return entity_->get_staticdata(); }); });
  return {.name = name_,
          .pos = get_pos(),
          .staticdata = staticdata_,
          .velocity = velocity_,
          .rotation = rotation_,
          .hp = hp_,
          .stored_at = now};
}

void EntityObject::set_hp(int hp, const HpChangeReason& /*reason*/) {
  hp_ = std::max(hp, 0);
  if (hp_ == 0) remove();
}

void EntityObject::punch(const Punch& punch) {
  // Worked out before the callback, so armour changed in on_punch does not alter this punch, while
  // health changed there is the base of the subtraction. That is done in double, as an int could
  // overflow.
  const int damage = damage_of(punch);
  game_.call(mod_, [&] { entity_->on_punch(punch); });
  if (damage != 0) set_hp(clamp_to(static_cast<double>(hp_) - damage), {});
}

void EntityObject::right_click(WorldObject clicker) {
  game_.call(mod_, [&] { entity_->on_rightclick(clicker); });
}

void EntityObject::remove() {
  if (is_leaving()) return;
  // The links go while the handle is still valid, since the parent's callback receives it. A
  // nested remove returns at the test above.
  cut_links();
  table_.remove(*this);
}

void EntityObject::on_child_detached(WorldObject child) {
  game_.guard([&] { game_.call(mod_, [&] { entity_->on_detach_child(child); }); });
}

}  // namespace keldra::headless
