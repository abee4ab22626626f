#pragma once

#include <memory>
#include <vector>

#include "headless/map/block.h"

namespace keldra::headless {

/// A box of nodes in the making, at first all air. Writes outside it, and of the empty name, are dropped.
class Chunk {
 public:
  explicit Chunk(const Cuboid& bounds) : bounds_(bounds) {}

  const Cuboid& bounds() const { return bounds_; }
  /// `pos` must lie within the bounds.
  Name get(Point pos) const { return kinds_[cells_.empty() ? air : cells_[bounds_.index_of(pos)]].name; }
  /// False outside the bounds.
  bool is_air(Point pos) const { return bounds_.contains(pos) && get(pos) == kinds_[air].name; }

  void set(Point pos, Node node) { fill_up(pos, pos.y, node); }
  /// Fills a column from `bottom` to the height `top`.
  void fill_up(Point bottom, int top, Node node);

  /// One of the blocks that lie within the bounds.
  std::unique_ptr<Block> cut(Point block) const;

 private:
  static constexpr std::uint16_t air = 0;

  std::uint16_t kind_of(Node node);

  Cuboid bounds_;
  std::vector<Node> kinds_{{"air"}};
  /// Indices into `kinds_`; none until the first write.
  std::vector<std::uint16_t> cells_;
};

}  // namespace keldra::headless
