#pragma once

#include <string>
#include <string_view>

#include "builtin/game/core.h"

namespace keldra::walls {

/// Masonry walls: posts that grow an arm towards each wall, stone or fence beside them.
class Walls : Pinned {
 public:
  explicit Walls(Core& core);

  /// The node, and its recipe from six of `wall_mat`.
  void register_(std::string_view wall_name, const std::string& wall_desc, const Tiles& wall_texture_table,
                 Name wall_mat, const NodeSounds& wall_sounds);

 private:
  Core& core_;
  double collision_top_;
};

}  // namespace keldra::walls
