#pragma once

#include "builtin/game/core.h"

namespace keldra::binoculars {

/// Lets those zoom who carry binoculars, or who are in creative mode.
class Binoculars : Pinned {
 public:
  explicit Binoculars(Core& core);

  /// Brings the player's `zoom_fov` up to date.
  Hook<void(WorldObject player)> update_player_property;
};

}  // namespace keldra::binoculars
