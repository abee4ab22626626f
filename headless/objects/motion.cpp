/*
 * Moves a box through the nodes and stops it at what it hits. A move is cut into short legs; for
 * each leg the solid boxes along the way are gathered, and then each axis is tried in turn against
 * them. The nodes read are tracked in read_, which lets the overload with HeldStill replay a move
 * that went nowhere until the map, the definitions or the inputs change. Obstacles and result are
 * buffers shared by all bodies that use the same Motion, so each move overwrites those of the
 * last.
 */
#include "headless/objects/motion.h"

#include <bit>
#include <cstdint>

namespace keldra::headless {
namespace {

/// Boxes that overlap by less than this only touch.
constexpr double touch = 1e-7;
/// How far a body may reach from its position, and how far it moves in one step, in nodes.
constexpr double max_extent = 8;
constexpr int max_travel = 1000;
/// How far a node's boxes may stick out of it.
constexpr double overhang = 1;

constexpr int y_axis = 2;
// Axes count from 1, so 2 is y. It goes first, so a body settles on the floor before it is moved
// sideways.
constexpr std::array axes_in_order{y_axis, 1, 3};

Area extent_of(const Box& box) {
  // A reach that is not a number becomes 0, and the limit bounds how many nodes one leg has to
  // read.
  const auto limited = [](double reach) { return is_nan(reach) ? 0 : std::clamp(reach, -max_extent, max_extent); };
  return sort(Vector{box.x1, box.y1, box.z1}.apply(limited), Vector{box.x2, box.y2, box.z2}.apply(limited));
}

bool overlap(const Area& a, const Area& b, int axis) {
  // A body whose underside is at 0.5 does not overlap a floor whose top is at 0.5, so it can slide
  // along it.
  return a.minp[axis] < b.maxp[axis] - touch && a.maxp[axis] > b.minp[axis] + touch;
}

// Whether numbers are the same to the bit, which also tells 0 from -0.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool same_bits(const Vector& a, const Vector& b) {
  return same_bits(a.x, b.x) && same_bits(a.y, b.y) && same_bits(a.z, b.z);
}

bool same_bits(const Box& a, const Box& b) {
  return same_bits(a.x1, b.x1) && same_bits(a.y1, b.y1) && same_bits(a.z1, b.z1) && same_bits(a.x2, b.x2) &&
         same_bits(a.y2, b.y2) && same_bits(a.z2, b.z2);
}

Cuboid joined(const Cuboid& a, const Cuboid& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

}  // namespace

const MoveResult& Motion::move(Vector& pos, Vector& velocity, const Box& box, double dtime, HeldStill& still) {
  if (repeats(still, pos, velocity, box, dtime)) {
    velocity = still.velocity_after;
    return still.result;
  }
  const Vector start = pos;
  const Vector start_velocity = velocity;
  const MoveResult& result = move(pos, velocity, box, dtime);
  // Only a move that ends on the very same bits is kept; one that shifts the body by the least
  // amount drops the stored one.
  still.valid = same_bits(pos, start);
  if (!still.valid) return result;
  still.pos = start;
  still.velocity = start_velocity;
  still.velocity_after = velocity;
  still.box = box;
  still.dtime = dtime;
  still.nodes = read_;
  still.loads = grid_.loads();
  still.edits = edits_within(read_);
  still.definitions = items_.changes();
  still.result = result;
  // The body's own copy is returned, which outlives the moves of other bodies.
  return still.result;
}

bool Motion::repeats(const HeldStill& still, Vector pos, Vector velocity, const Box& box, double dtime) const {
  // The cheap comparisons come first, as the last one visits blocks. A body on the floor with
  // acceleration -10 and steps of 0.1 s enters each step with speed -1 and leaves with 0, so the
  // same inputs come round again.
  return still.valid && same_bits(still.pos, pos) && same_bits(still.velocity, velocity) && same_bits(still.box, box) &&
         same_bits(still.dtime, dtime) && still.loads == grid_.loads() && still.definitions == items_.changes() &&
         still.edits == edits_within(still.nodes);
}

std::uint64_t Motion::edits_within(const Cuboid& nodes) const {
  // The sum stands for all the blocks only as long as each count never goes down. Blocks that are
  // not loaded add nothing.
  std::uint64_t edits = 0;
  nodes.blocks().for_each([&](Point block) {
    if (const Block* found = grid_.find(block)) edits += found->edits();
  });
  return edits;
}

const MoveResult& Motion::move(Vector& pos, Vector& velocity, const Box& box, double dtime) {
  read_ = {node_at(pos), node_at(pos)};
  result_.collisions.clear();
  result_.touching_ground = false;
  const Area extent = extent_of(box);

  // The way is taken in legs of a node at most, each one axis at a time.
  Vector left = (velocity * dtime).apply([](double way) { return std::clamp<double>(way, -max_travel, max_travel); });
  while (left != Vector::zero()) {
    // The longest axis sets the length: 2.5 nodes along x become legs of 1, 1 and 0.5. Once less
    // than a node is left the divisor is 1, so the leg equals the rest and the loop ends at
    // exactly zero.
    const Vector leg = left / std::max({1.0, std::abs(left.x), std::abs(left.y), std::abs(left.z)});
    left -= leg;
    const Area path = sort(pos, pos + leg);
    // One gathering serves all three axes, because every position between the start and the end of
    // the leg lies within this area.
    gather_obstacles({path.minp + extent.minp, path.maxp + extent.maxp});

    for (const int axis : axes_in_order) {
      const Obstacle* hit = first_in_the_way({pos + extent.minp, pos + extent.maxp}, axis, leg[axis]);
      if (!hit) {
        pos[axis] += leg[axis];
        continue;
      }
      const bool backwards = leg[axis] < 0;
      // Sets the box flush against the obstacle: with a floor top at 0.5 and a box reaching 0.5
      // down, the position becomes 1.
      pos[axis] = backwards ? hit->bounds.maxp[axis] - extent.minp[axis] : hit->bounds.minp[axis] - extent.maxp[axis];
      result_.touching_ground = result_.touching_ground || (axis == y_axis && backwards);
      result_.collisions.push_back(
          {.axis = static_cast<Axis>(axis - 1), .node_pos = hit->node.vector(), .old_velocity = velocity});
      // Only this axis ends, for the later legs too; the others go on, so the body slides along
      // the wall. The collision above had to take the old velocity first.
      velocity[axis] = left[axis] = 0;
    }
  }

  // The burial test reads the node at the final position, so a stored move must depend on that one
  // as well.
  read_ = joined(read_, {node_at(pos), node_at(pos)});
  const auto is_buried = [&] { return solidity_of(grid_.get(node_at(pos)).name, grid_, items_) == Solidity::cube; };
  result_.collides = !result_.collisions.empty() || is_buried();
  return result_;
}

void Motion::gather_obstacles(const Area& swept) {
  obstacles_.clear();
  // A whole cube matters only if its own node is touched, while other boxes may stick out of their
  // node, so those are sought one node further.
  const Cuboid touched{node_at(swept.minp.subtract(touch)), node_at(swept.maxp.add(touch))};
  const Cuboid near{node_at(swept.minp.subtract(overhang)), node_at(swept.maxp.add(overhang))};
  // Connected boxes also read the nodes beside them.
  read_ = joined(read_, {near.min - Point::all(1), near.max + Point::all(1)});

  Name known;
  Solidity solidity = Solidity::cube;
  near.for_each([&](Point pos) {
    const Name name = grid_.get(pos).name;
    // Neighbouring nodes are often alike, so the last answer is reused until the name changes.
    if (name != known) solidity = solidity_of(known = name, grid_, items_);
    if (solidity == Solidity::boxes) add_node_boxes(obstacles_, pos, grid_, items_);
    if (solidity == Solidity::cube && touched.contains(pos))
      obstacles_.push_back({Area::around(pos.vector(), 0.5), pos});
  });
}

const Obstacle* Motion::first_in_the_way(const Area& body, int axis, double distance) const {
  if (distance == 0) return nullptr;
  const Vector centre = (body.minp + body.maxp) / 2;
  const auto off_centre = [&](const Obstacle& obstacle) { return obstacle.node.vector().distance(centre); };

  const Obstacle* first = nullptr;
  double first_gap = std::abs(distance);
  for (const Obstacle& obstacle : obstacles_) {
    const Area& bounds = obstacle.bounds;
    // Picks the two other axes: for axis 2 these are 3 and 1. An obstacle that the body does not
    // overlap on both is passed by.
    if (!overlap(body, bounds, axis % 3 + 1) || !overlap(body, bounds, (axis + 1) % 3 + 1)) continue;
    const double gap = distance > 0 ? bounds.minp[axis] - body.maxp[axis] : body.minp[axis] - bounds.maxp[axis];
    // With the front at 1 and a way of 0.6, a box starting at 1.25 has a gap of 0.25 and is met. A
    // gap clearly below zero means that the body is already inside, and it may move out.
    if (gap < -touch || gap > first_gap) continue;
    // Of several that are met at once, the one most nearly ahead counts.
    if (first && gap == first_gap && off_centre(obstacle) >= off_centre(*first)) continue;
    first = &obstacle;
    first_gap = gap;
  }
  return first;
}

}  // namespace keldra::headless
