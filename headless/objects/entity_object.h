#pragma once

#include <memory>

#include "headless/game_link.h"
#include "headless/objects/active_object.h"
#include "headless/objects/motion.h"
#include "headless/world/bytes.h"

namespace keldra::headless {

/// An entity that is not in the world: a new one, or one in the world file.
struct EntityRecord {
  Name name{};
  Vector pos{};
  std::string staticdata{};
  Vector velocity{};
  Vector rotation{};
  /// 0 for full health.
  int hp = 0;
  /// The game time at which it left the world.
  double stored_at = 0;

  void write(ByteWriter& out) const;
  static EntityRecord read(ByteReader& in);
};

/// The engine's side of an entity.
class EntityObject final : public ActiveObject {
 public:
  EntityObject(ObjectTable& table, const GameLink& game, const EntityPrototype& prototype, const EntityRecord& record);

  Name name() const { return name_; }

  /// Enters the world. When `on_activate` raises an error, it is removed again.
  void activate(double dtime_s);
  /// Moves it, unless it is attached. Null unless it is physical.
  const MoveResult* advance(double dtime, Motion& motion);
  void run_on_step(double dtime, const MoveResult* moveresult);
  /// When `get_staticdata` raises an error, the last static data is kept.
  EntityRecord to_record(double now);

  void set_hp(int hp, const HpChangeReason& reason) override;
  void punch(const Punch& punch) override;
  void right_click(WorldObject clicker) override;

  Entity* get_entity_instance() const override { return entity_.get(); }
  void remove() override;
  void set_velocity(Vector velocity) override { set_if_finite(velocity_, velocity); }
  Vector get_acceleration() const override { return acceleration_; }
  void set_acceleration(Vector acceleration) override { set_if_finite(acceleration_, acceleration); }
  double get_yaw() const override { return rotation_.y; }
  void set_yaw(double radians) override { set_rotation({0, radians, 0}); }
  Vector get_rotation() const override { return rotation_; }
  void set_rotation(Vector radians) override { set_if_finite(rotation_, radians); }

 private:
  static void set_if_finite(Vector& member, Vector value) {
    if (value.is_finite()) member = value;
  }
  void on_child_detached(WorldObject child) override;

  // What every step reads comes first, so that it shares few cache lines.
  const GameLink& game_;
  Name name_;
  Name mod_;
  std::unique_ptr<Entity> entity_;
  Vector acceleration_{};
  HeldStill still_;
  Vector rotation_;
  std::string staticdata_;
};

}  // namespace keldra::headless
