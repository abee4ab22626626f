#pragma once

#include "mods/beds/spawns.h"
#include "mods/player_api/player_api.h"

namespace keldra::beds {

struct Sleeper {
  /// As it was before lying down.
  PhysicsOverride physics_override{};
};

/// Lying down and getting up, the skipping of the night, and respawning at a bed. A bed's position is
/// that of its foot end.
class Sleeping : public Spawns {
 public:
  Sleeping(Core& core, player_api::PlayerApi& bodies);

  // By player name
  /// Those who are in bed.
  TextMap<Sleeper> player;
  PlayerPositions bed_position;
  /// Where each stood before lying down.
  PlayerPositions pos;

  /// What the bed form begins with.
  std::string formspec;

  /// Whether players respawn at their entries in `spawn`.
  const bool enable_respawn;

  void on_rightclick(Vector bed_pos, WorldObject clicker);
  /// False while somebody lies in that bed.
  bool can_dig(Vector bed_pos) const;
  void kick_players();
  void skip_night();
  /// Makes each sleeper's place that player's respawn position, unless it is protected.
  void set_spawns();

 private:
  bool may_lie_down(WorldObject sleeper, Vector bed_pos);
  void lay_down(WorldObject sleeper, Vector bed_pos);
  void stand_up(WorldObject sleeper);
  void set_lying(WorldObject sleeper, bool lying);
  int facing_at(Vector node_pos) const;
  double get_look_yaw(Vector node_pos) const;

  bool is_night_skip_enabled() const;
  bool check_in_beds() const;
  bool may_force_skip(std::size_t players_in_bed) const;
  void schedule_night_skip(bool with_forms);
  void wake_in_the_morning();
  void update_formspecs(bool finished);

  Verdict on_respawn(WorldObject revived) const;
  void on_leave(const std::string& name);
  void on_death(WorldObject dead);
  void on_form(WorldObject sender, const FormFields& fields);

  Core& core_;
  player_api::PlayerApi& bodies_;
  bool is_singleplayer_;
};

}  // namespace keldra::beds
