#pragma once

#include "builtin/game/core.h"
#include "mods/beds/beds.h"

namespace keldra::spawn {

/// Puts new players, and those who respawn without a bed, into a biome that is good to start in.
class Spawn : Pinned {
 public:
  /// `beds` is optional.
  Spawn(Core& core, const beds::Beds* beds);

 private:
  std::optional<Vector> search() const;
  /// False when there is no start position.
  bool place(WorldObject player);

  const Mapgen& mapgen_;
  std::vector<int> biome_ids_;
  /// How far from the origin chunks are still generated.
  double spawn_limit_ = 0;
  bool searched_ = false;
  std::optional<Vector> start_;
};

}  // namespace keldra::spawn
