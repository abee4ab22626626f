#pragma once

#include <vector>

#include "engine/entity.h"
#include "headless/objects/node_boxes.h"

namespace keldra::headless {

/// Moves boxes among the nodes. It keeps its buffers, so that a move allocates nothing.
class Motion : Pinned {
 public:
  Motion(const BlockGrid& grid, const ItemTable& items) : grid_(grid), items_(items) {}

  /// Moves `pos` for `dtime` as far as the nodes let it, and stops `velocity` on each axis on which
  /// it hits one. What the box overlaps already does not hold it. The result is good until the next move.
  const MoveResult& move(Vector& pos, Vector& velocity, const Box& box, double dtime);

 private:
  void gather_obstacles(const Area& swept);
  /// The first obstacle that `body` meets within `distance` along an axis, or null.
  const Obstacle* first_in_the_way(const Area& body, int axis, double distance) const;

  const BlockGrid& grid_;
  const ItemTable& items_;
  std::vector<Obstacle> obstacles_;
  MoveResult result_;
};

}  // namespace keldra::headless
