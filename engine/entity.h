#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace keldra {

enum class CollisionType { node, object };
enum class Axis { x, y, z };

struct Collision {
  CollisionType type = CollisionType::node;
  Axis axis = Axis::y;
  Vector node_pos{};
  WorldObject object{};
  Vector old_velocity{};
};

/// What a physical entity ran into during one step.
struct MoveResult {
  bool collides = false;
  bool touching_ground = false;
  std::vector<Collision> collisions{};
};

/// How an entity takes an explosion.
struct BlastResponse {
  bool do_damage = true;
  bool do_knockback = true;
  ItemList drops{};
};

/// The behaviour and state of one scripted object.
class Entity : public Interface {
 public:
  /// Both are set by the engine before `on_activate`.
  WorldObject object;
  Name name;

  /// Runs once, inside `add_entity` or when its block loads; `dtime_s` is the time spent unloaded.
  /// The static data comes from the world file and may be damaged.
  virtual void on_activate(std::string_view /*staticdata*/, double /*dtime_s*/) {}
  /// The text to keep while the entity is unloaded. It may be asked at any save, and changes nothing.
  virtual std::string get_staticdata() const { return {}; }
  /// Runs after the entity has moved; `moveresult` is null unless the entity is physical.
  virtual void on_step(double /*dtime*/, const MoveResult* /*moveresult*/) {}
  /// Runs before the damage is dealt.
  virtual void on_punch(const Punch& /*punch*/) {}
  virtual void on_rightclick(WorldObject /*clicker*/) {}
  /// The link is already cleared.
  virtual void on_detach_child(WorldObject /*child*/) {}
  virtual BlastResponse on_blast(double /*damage*/) { return {}; }
};

struct EntityPrototype {
  ObjectProperties initial_properties{};
  std::function<std::unique_ptr<Entity>()> create{};
  /// Set by registration.
  Name name{};
  Name mod_origin{};
};

}  // namespace keldra
