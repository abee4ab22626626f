#pragma once

#include "builtin/game/core.h"

namespace keldra::fire {

/// Lets each player hear the flames nearby, as one looping sound.
class FlameSound : Pinned {
 public:
  explicit FlameSound(Core& core);

  /// Starts the player's sound afresh, from the flames that are near now.
  void update_player_sound(WorldObject player);

 private:
  void on_step(double dtime);
  void stop_sound(WorldObject player);

  Core& core_;
  TextMap<SoundHandle> handles_;
  double elapsed_ = 0;
};

}  // namespace keldra::fire
