#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/groups.h"
#include "engine/inventory.h"
#include "engine/object_properties.h"
#include "engine/player_view.h"
#include "engine/tool.h"
#include "engine/vector.h"

namespace keldra {

class Entity;
class Object;

/// Where the engine keeps an object. A slot lasts as long as the engine; its generation moves on
/// when the object goes, and the object's memory is kept until the current event has ended.
struct ObjectSlot {
  Object* object = nullptr;
  std::uint64_t generation = 0;
};

/// A handle to a player or an entity, or to nobody. It is true while its object is in the world.
/// Calls through a false handle are safe: they do nothing and answer as `Object` itself does, so
/// `placer->get_player_name()` is "" for no placer. Ask the handle before trusting a position.
class WorldObject {
 public:
  WorldObject() = default;
  explicit WorldObject(const ObjectSlot& slot) : slot_(&slot), generation_(slot.generation) {}

  explicit operator bool() const { return slot_ != nullptr && slot_->generation == generation_; }
  Object* operator->() const { return *this ? slot_->object : &nobody(); }

  /// The object's entity, when it is a `T`; else null.
  template <class T>
  T* as() const;

  friend bool operator==(const WorldObject&, const WorldObject&) = default;

 private:
  static Object& nobody();

  const ObjectSlot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

using WorldObjects = std::vector<WorldObject>;

struct Punch {
  WorldObject puncher{};
  double time_from_last_punch = 0;
  /// Null when the puncher brings none.
  const ToolCapabilities* tool_capabilities = nullptr;
  Vector dir{};
};

KELDRA_ENUM(HpChangeType, set_hp, punch, respawn)

struct HpChangeReason {
  HpChangeType type = HpChangeType::set_hp;
  WorldObject object{};
};

struct Attachment {
  WorldObject parent{};
  std::string bone{};
  /// In tenths of a node.
  Vector position{};
  Vector rotation{};
};

/// The calls on a player or an entity. Each body here is what an object does that lacks the
/// ability: an entity for the players' calls, and nobody for all of them.
class Object : public Interface {
 public:
  virtual bool is_player() const { return false; }
  /// Set by an object that stands in for a player: how the log marks it.
  virtual std::optional<std::string> is_fake_player() const { return std::nullopt; }

  // Place and motion
  virtual Vector get_pos() const { return {}; }
  virtual void set_pos(Vector /*pos*/) {}
  /// As `set_pos`, but clients show the way.
  virtual void move_to(Vector /*pos*/) {}
  virtual Vector get_velocity() const { return {}; }
  virtual void add_velocity(Vector /*push*/) {}

  // Health
  virtual int get_hp() const { return 0; }
  /// For a player, the modifiers and the death callbacks run inside the call.
  virtual void set_hp(int /*hp*/, const HpChangeReason& /*reason*/ = {}) {}
  virtual void punch(const Punch& /*punch*/) {}
  virtual const Groups& get_armor_groups() const;
  virtual void set_armor_groups(const Groups& /*groups*/) {}

  // Looks
  virtual const ObjectProperties& get_properties() const;
  virtual void set_properties(const ObjectProperties& /*changes*/) {}
  /// Frames per second; without a speed, the engine plays the frames at its own default speed.
  virtual void set_animation(FrameRange /*frames*/, std::optional<double> /*speed*/, double /*blend*/) {}

  // Attachment. A link is cleared before the parent's `on_detach_child` runs, which it also does on
  // leaving, on removal and before a new attachment.
  virtual void set_attach(const Attachment& /*attachment*/) {}
  /// The parent, or nobody.
  virtual WorldObject get_attach() const { return {}; }
  virtual void set_detach() {}

  // Entities only
  virtual Entity* get_entity_instance() const { return nullptr; }
  /// Handles turn false at once; the entity itself lives until the current event has ended.
  virtual void remove() {}
  virtual void set_velocity(Vector /*velocity*/) {}
  virtual Vector get_acceleration() const { return {}; }
  virtual void set_acceleration(Vector /*acceleration*/) {}
  virtual double get_yaw() const { return 0; }
  virtual void set_yaw(double /*radians*/) {}
  /// Pitch in x, yaw in y, roll in z.
  virtual Vector get_rotation() const { return {}; }
  virtual void set_rotation(Vector /*radians*/) {}

  // Players only: what they have. The others have an inventory without lists, and metadata that
  // forgets what it is told.
  virtual const std::string& get_player_name() const;
  virtual Inventory& get_inventory();
  virtual Metadata& get_meta();
  virtual std::string_view get_wield_list() const { return ""; }
  virtual int get_wield_index() const { return 0; }
  /// A copy.
  ItemStack get_wielded_item() { return get_inventory().get_stack(get_wield_list(), get_wield_index()); }
  bool set_wielded_item(ItemStack stack) {
    return get_inventory().set_stack(get_wield_list(), get_wield_index(), std::move(stack));
  }
  virtual int get_breath() const { return 0; }
  virtual void set_breath(int /*breath*/) {}

  // Players only: what they do
  virtual PlayerControl get_player_control() const { return {}; }
  virtual Vector get_look_dir() const { return {}; }
  /// Radians; 0 is +z and a quarter turn is -x.
  virtual double get_look_horizontal() const { return 0; }
  virtual void set_look_horizontal(double /*radians*/) {}
  virtual PhysicsOverride get_physics_override() const { return {}; }
  virtual void set_physics_override(const PhysicsOverride& /*changes*/) {}

  // Players only: what they see
  virtual EyeOffset get_eye_offset() const { return {}; }
  virtual void set_eye_offset(const EyeOffset& /*offset*/) {}
  virtual void set_local_animation(const LocalAnimation& /*animation*/) {}
  virtual void set_inventory_formspec(std::string_view /*form*/) {}
  virtual void set_formspec_prepend(std::string_view /*elements*/) {}
  virtual HudId hud_add(const HudElement& /*element*/) { return -1; }
  virtual void hud_change(HudId /*id*/, const HudElement& /*changes*/) {}
  virtual void hud_remove(HudId /*id*/) {}
  virtual HudFlags hud_get_flags() const { return {}; }
  virtual void hud_set_flags(const HudFlags& /*changes*/) {}
  virtual void hud_set_hotbar_image(std::string_view /*texture*/) {}
  virtual void hud_set_hotbar_selected_image(std::string_view /*texture*/) {}
  virtual void set_clouds(const Clouds& /*changes*/) {}
  virtual void set_sky(const Sky& /*changes*/) {}
  virtual void set_lighting(const Lighting& /*lighting*/) {}
};

template <class T>
T* WorldObject::as() const {
  return dynamic_cast<T*>((*this)->get_entity_instance());
}

KELDRA_ENUM(PointedType, nothing, node, object)

/// What a player points at.
struct PointedThing {
  PointedType type = PointedType::nothing;
  /// The pointed node.
  Vector under{};
  /// The position in front of the pointed face.
  Vector above{};
  WorldObject ref{};

  bool is_node() const { return type == PointedType::node; }
};

}  // namespace keldra
