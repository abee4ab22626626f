/*
 * Adds and removes loaded blocks, and keeps the cache of recent lookups in step with the map that
 * owns them.
 */
#include "headless/map/block_grid.h"

namespace keldra::headless {

Block* BlockGrid::look_up(Point block) const {
  const auto* found = find_in(blocks_, block);
  return found ? found->get() : nullptr;
}

void BlockGrid::insert(Point pos, std::unique_ptr<Block> block) {
  if (const Cuboid nodes = nodes_of(pos); !world_.contains(nodes.min) || !world_.contains(nodes.max)) {
    nodes.for_each([&](Point node) {
      if (!world_.contains(node)) block->set(cell_of(node), {ignore_});
    });
  }
  ++loads_;
  recent_[recent_index(pos)] = {pos, block.get()};
  blocks_[pos] = std::move(block);
}

std::unique_ptr<Block> BlockGrid::extract(Point pos) {
  ++loads_;
  // The slot may still point to the block that is leaving, and `find` would go on returning it.
  recent_[recent_index(pos)] = {pos, nullptr};
  auto entry = blocks_.extract(pos);
  return entry ? std::move(entry.mapped()) : nullptr;
}

}  // namespace keldra::headless
