#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "headless/map/block.h"

namespace keldra::headless {

/// The loaded blocks. The cells of a block that lie beyond the world's edge hold "ignore".
class BlockGrid : Pinned {
 public:
  using Blocks = std::unordered_map<Point, std::unique_ptr<Block>, PointHash>;

  /// The world reaches `limit` nodes from the origin.
  explicit BlockGrid(int limit) : world_(Cuboid::around({}, limit)) {}

  const Cuboid& world() const { return world_; }
  const Blocks& blocks() const { return blocks_; }
  Name air() const { return air_; }
  Name ignore() const { return ignore_; }

  /// Null for a block that is not loaded.
  Block* find(Point block) const {
    Recent& recent = recent_[recent_index(block)];
    if (recent.pos != block) recent = {block, look_up(block)};
    return recent.block;
  }

  /// A block that is not loaded reads as one of "ignore".
  const Block& view(Point block) const {
    const Block* found = find(block);
    return found ? *found : unloaded_;
  }

  Node get(Point node) const { return view(block_of(node)).get(cell_of(node)); }

  /// Beyond the world's edge lies loaded "ignore".
  bool is_loaded(Point node) const { return find(block_of(node)) || !world_.contains(node); }

  /// The block of a node that can be written; null where it is not loaded or beyond the edge.
  Block* writable(Point node) const { return world_.contains(node) ? find(block_of(node)) : nullptr; }

  /// Grows whenever a block is loaded or unloaded.
  std::uint64_t loads() const { return loads_; }

  void insert(Point pos, std::unique_ptr<Block> block);
  std::unique_ptr<Block> extract(Point pos);

 private:
  /// The answer of a lookup, also that there is no block. Neighbours never push each other out.
  struct Recent {
    Point pos{};
    Block* block = nullptr;
  };

  static int recent_index(Point block) { return (block.x & 15) | (block.y & 15) << 4 | (block.z & 15) << 8; }
  Block* look_up(Point block) const;

  const Name air_ = "air";
  const Name ignore_ = "ignore";
  const Block unloaded_{{ignore_}};
  const Cuboid world_;
  Blocks blocks_;
  mutable std::array<Recent, 4096> recent_{};
  std::uint64_t loads_ = 0;
};

}  // namespace keldra::headless
