#pragma once

#include "builtin/game/core.h"
#include "mods/player_api/player_api.h"

namespace keldra::boats {

inline constexpr Translator S = get_translator("boats");

/// Of both the item and the entity.
inline constexpr const char* boat_name = "boats:boat";

bool is_water(const Core& core, Vector pos);

/// Floats on water, and is rowed by the one player who sits in it.
class Boat : public Entity {
 public:
  Boat(Core& core, player_api::PlayerApi& players) : core_(core), players_(players) {}

  /// Nobody while it is empty.
  WorldObject driver;
  /// The speed along its heading; negative is backwards.
  double v = 0;
  /// It has been taken back, and is about to go.
  bool removed = false;
  /// Cruise mode: it is rowed forwards without a key held.
  bool auto_ = false;

  void on_activate(std::string_view staticdata, double dtime_s) override;
  std::string get_staticdata() const override { return number_text(v); }
  void on_step(double dtime, const MoveResult* moveresult) override;
  void on_punch(const Punch& punch) override;
  void on_rightclick(WorldObject clicker) override;
  void on_detach_child(WorldObject child) override;

 private:
  void board(WorldObject player);
  void get_off(WorldObject player);
  void row(const PlayerControl& keys, double dtime);
  void steer(const PlayerControl& keys, double dtime);
  void set_cruise_mode(bool on);
  void apply_drag(double dtime);
  void float_or_fall();

  Core& core_;
  player_api::PlayerApi& players_;
};

}  // namespace keldra::boats
