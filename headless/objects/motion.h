#pragma once

#include <vector>

#include "engine/entity.h"
#include "headless/objects/node_boxes.h"

namespace keldra::headless {

/// A move that left its body where it was, and what it depended on. Kept by each body: the same move
/// again among the same nodes gives the same, so a body at rest need not read the nodes again.
struct HeldStill {
  bool valid = false;
  Vector pos;
  Vector velocity;
  Vector velocity_after;
  Box box;
  double dtime = 0;
  /// The nodes that were read, and the state of the map and the definitions then.
  Cuboid nodes;
  std::uint64_t loads = 0;
  std::uint64_t edits = 0;
  std::uint64_t definitions = 0;
  MoveResult result;
};

/// Moves boxes among the nodes. It keeps its buffers, so that a move allocates nothing.
class Motion : Pinned {
 public:
  Motion(const BlockGrid& grid, const ItemTable& items) : grid_(grid), items_(items) {}

  /// Moves `pos` for `dtime` as far as the nodes let it, and stops `velocity` on each axis on which
  /// it hits one. What the box overlaps already does not hold it. The result is good until the next move.
  const MoveResult& move(Vector& pos, Vector& velocity, const Box& box, double dtime);
  /// The same, but repeats what `still` holds when it applies, and keeps there a move that leaves
  /// the body where it was. That result is good until the next move with `still`.
  const MoveResult& move(Vector& pos, Vector& velocity, const Box& box, double dtime, HeldStill& still);

 private:
  /// The sum of the edits of the blocks that hold `nodes`.
  std::uint64_t edits_within(const Cuboid& nodes) const;
  bool repeats(const HeldStill& still, Vector pos, Vector velocity, const Box& box, double dtime) const;
  void gather_obstacles(const Area& swept);
  /// The first obstacle that `body` meets within `distance` along an axis, or null.
  const Obstacle* first_in_the_way(const Area& body, int axis, double distance) const;

  const BlockGrid& grid_;
  const ItemTable& items_;
  std::vector<Obstacle> obstacles_;
  /// The nodes read since the move began.
  Cuboid read_;
  MoveResult result_;
};

}  // namespace keldra::headless
