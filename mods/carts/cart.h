#pragma once

#include "mods/carts/carts.h"
#include "mods/carts/track.h"

namespace keldra::carts {

/// Of both the item and the entity.
inline constexpr const char* cart_name = "carts:cart";

/// Carries one player, and dropped items, along the rails. The engine moves it freely between steps;
/// once for each node it chooses its way and puts itself back on the line.
class Cart : public Entity {
 public:
  Cart(Core& core, Carts& carts) : core_(core), carts_(carts) {}

  /// Nobody while it is empty.
  WorldObject driver;
  /// Set by a punch: the next step adds `velocity`.
  bool punched = false;
  Vector velocity;
  // As of the last time that it chose its way
  Vector old_dir{1, 0, 0};
  std::optional<Vector> old_pos;
  Switch old_switch = Switch::forwards_only;
  /// The `connect_to_raillike` rating of the rails that it follows.
  std::optional<int> railtype;
  WorldObjects attached_items;

  void on_activate(std::string_view staticdata, double dtime_s) override;
  std::string get_staticdata() const override;
  void on_step(double dtime, const MoveResult* moveresult) override;
  void on_punch(const Punch& punch) override;
  void on_rightclick(WorldObject clicker) override;
  void on_detach_child(WorldObject child) override;

 private:
  /// What a step has worked out so far, and what of it the engine has to be told.
  struct Motion {
    Vector pos{};
    Vector velocity{};
    Vector dir{};
    double acceleration = 0;
    bool turned = false;
    bool pos_changed = false;
    bool velocity_changed = false;
  };

  // cart.cpp: what players do to it
  void push(Vector towards, double speed, bool sets_direction);
  void pick_up(WorldObject player);
  void collect_items(Vector pos);
  void rail_sound(double dtime);

  // cart_motion.cpp
  void rail_on_step(double dtime);
  void correct_path(Motion& motion, const Track& track, double dtime) const;
  void stop(Motion& motion, const Track& track, bool is_reversal) const;
  void roll(Motion& motion) const;
  void limit_speed(Motion& motion) const;
  void show(const Motion& motion);
  const RailParams* rail_at(Vector pos) const;

  Core& core_;
  Carts& carts_;
  std::optional<SoundHandle> sound_handle_;
  std::optional<double> sound_ttl_;
};

}  // namespace keldra::carts
