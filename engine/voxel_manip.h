#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/vector.h"

namespace keldra {

/// A copy of a box of the map, to be changed in bulk and written back. Its cells are numbered from
/// 1 as a `VoxelArea` over `area` numbers them.
struct VoxelManip {
  /// Whole blocks, so as a rule more than was asked for.
  Area area{};
  std::vector<Node> nodes{};

  Node& operator[](std::ptrdiff_t index) { return nodes[static_cast<std::size_t>(index - 1)]; }
  const Node& operator[](std::ptrdiff_t index) const { return nodes[static_cast<std::size_t>(index - 1)]; }
};

}  // namespace keldra
