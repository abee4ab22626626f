/*
 * Stores a box of nodes as indices into a table of the distinct nodes, and cuts blocks out of it.
 * The indices are allocated at the first write that lands inside.
 */
#include "headless/mapgen/chunk.h"

namespace keldra::headless {

void Chunk::fill_up(Point bottom, int top, Node node) {
  bottom.y = std::max(bottom.y, bounds_.min.y);
  top = std::min(top, bounds_.max.y);
  if (bottom.y > top || !bounds_.contains(bottom) || node.name.empty()) return;
  if (cells_.empty()) cells_.resize(static_cast<std::size_t>(bounds_.volume()));

  const std::uint16_t kind = kind_of(node);
  // Cells run along x first, so one node up is one row of x further on.
  const std::ptrdiff_t stride = bounds_.size().x;
  std::uint16_t* const column = &cells_[bounds_.index_of(bottom)];
  for (int step = 0; step <= top - bottom.y; ++step) column[step * stride] = kind;
}

std::uint16_t Chunk::kind_of(Node node) {
  auto kind = std::ranges::find(kinds_, node);
  if (kind == kinds_.end()) kind = kinds_.insert(kind, node);
  return static_cast<std::uint16_t>(kind - kinds_.begin());
}

std::unique_ptr<Block> Chunk::cut(Point block) const {
  if (cells_.empty()) return std::make_unique<Block>(kinds_[air]);
  Block::Cells cells;
  // Sixteen nodes along x lie side by side in both layouts, so whole rows are copied.
  for (int row = 0; row < block_volume; row += block_size) {
    std::copy_n(&cells_[bounds_.index_of(node_in(block, row))], block_size, &cells[row]);
  }
  return std::make_unique<Block>(kinds_, cells);
}

}  // namespace keldra::headless
