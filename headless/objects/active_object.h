#pragma once

#include <vector>

#include "engine/entity.h"
#include "headless/map/point.h"

namespace keldra::headless {

class ObjectTable;

/// What players and entities share. Positions and velocities that are not finite are ignored.
class ActiveObject : public Object {
 public:
  WorldObject handle() const { return handle_; }

  Vector get_pos() const override { return pos_; }
  /// What is attached stays with its parent.
  void set_pos(Vector pos) override;
  void move_to(Vector pos) override { set_pos(pos); }
  Vector get_velocity() const override { return velocity_; }
  void add_velocity(Vector push) override;

  int get_hp() const override { return hp_; }
  const Groups& get_armor_groups() const override { return armor_groups_; }
  void set_armor_groups(const Groups& groups) override { armor_groups_ = groups; }
  /// The health that a punch takes away.
  virtual int damage_of(const Punch& punch) const;
  virtual void right_click(WorldObject clicker) = 0;

  const ObjectProperties& get_properties() const override { return properties_; }
  void set_properties(const ObjectProperties& changes) override;

  void set_attach(const Attachment& attachment) override;
  WorldObject get_attach() const override { return parent_ ? parent_->handle_ : WorldObject(); }
  void set_detach() override;
  /// Clears every link of an object that is about to leave the world; it takes no new ones.
  void cut_links();

 protected:
  ActiveObject(ObjectTable& table, Vector pos, const ObjectProperties& properties);

  /// Moves it, and whatever is attached to it.
  void place(Vector pos);
  bool is_leaving() const { return leaving_; }

  virtual void on_moved() {}
  /// Raises no error.
  virtual void on_child_detached(WorldObject /*child*/) {}

  ObjectTable& table_;
  Vector velocity_{};
  int hp_ = 0;

 private:
  friend class ObjectTable;

  Vector pos_;
  ActiveObject* parent_ = nullptr;
  std::vector<ActiveObject*> children_;
  bool leaving_ = false;

  // The table's own notes
  WorldObject handle_;
  ObjectSlot* slot_ = nullptr;
  std::uint64_t serial_ = 0;
  Point cell_{};
  std::size_t place_in_cell_ = 0;

  Groups armor_groups_{{"fleshy", 100}};
  ObjectProperties properties_;
};

/// The object behind a handle, when it is in the world and a `T`; else null.
template <class T>
T* object_as(WorldObject handle) {
  return dynamic_cast<T*>(handle.operator->());
}

/// The time after which a punch with this tool has its full strength.
double full_punch_interval(const ToolCapabilities& tool);

}  // namespace keldra::headless
