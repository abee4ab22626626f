#pragma once

#include "builtin/game/core.h"

namespace keldra::map {

/// Shows the minimap to those who carry a mapping kit, and in creative mode also its radar.
class MappingKit : Pinned {
 public:
  explicit MappingKit(Core& core);

  /// Brings the player's two minimap flags up to date.
  Hook<void(WorldObject player)> update_hud_flags;
};

}  // namespace keldra::map
