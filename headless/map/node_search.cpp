/*
 * Searches and counts nodes in a cuboid of the grid. Each query is checked against a size limit
 * first, then uses the palettes to pass over blocks without a match or to count uniform ones at
 * once. Blocks that are not loaded take part as "ignore".
 */
#include "headless/map/node_search.h"

#include "runtime/error.h"

namespace keldra::headless {
namespace {

[[noreturn]] void fail_too_large() { fail("the area is too large"); }

/// Searches the surface of a cube.
std::optional<Vector> find_in_shell(const BlockGrid& grid, Point centre, int radius, const NodeFilter& accepts) {
  for (int y = -radius; y <= radius; ++y) {
    for (int z = -radius; z <= radius; ++z) {
      // Rows on a face of the cube are walked in full, and the others touch the surface only at
      // their two ends. Radius 2 thus visits 16 * 5 + 9 * 2 = 98 nodes.
      const int stride = std::abs(y) == radius || std::abs(z) == radius ? 1 : 2 * radius;
      for (int x = -radius; x <= radius; x += stride) {
        const Point node = centre + Point{x, y, z};
        if (accepts(grid.get(node).name)) return node.vector();
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void check_area_size(const Cuboid& nodes) {
  if (nodes.volume() > max_area_nodes || nodes.blocks().volume() > max_area_blocks) fail_too_large();
}

std::optional<Vector> find_nearest(const BlockGrid& grid, Point centre, int radius, const NodeFilter& accepts) {
  const Cuboid nodes = Cuboid::around(centre, std::clamp(radius, 0, far_away));
  check_area_size(nodes);
  bool possible = false;
  // The palettes cover whole blocks, so this can only rule a match out; one may still lie outside
  // the cube.
  nodes.blocks().for_each([&](Point block) { possible = possible || grid.view(block).holds(accepts); });

  // Shells grow outwards from 1, so the centre is never returned, and nearness is measured by the
  // largest difference on an axis.
  for (int shell = 1; possible && shell <= radius; ++shell) {
    if (const auto found = find_in_shell(grid, centre, shell, accepts)) return found;
  }
  return std::nullopt;
}

std::vector<Vector> find_all(const BlockGrid& grid, const Cuboid& nodes, const NodeFilter& accepts) {
  check_area_size(nodes);
  std::vector<Vector> found;
  nodes.blocks().for_each([&](Point pos) {
    const Block& block = grid.view(pos);
    if (!block.holds(accepts)) return;
    nodes.intersection(nodes_of(pos)).for_each([&](Point node) {
      if (accepts(block.get(cell_of(node)).name)) found.push_back(node.vector());
    });
  });
  return found;
}

std::map<Name, std::int64_t> count_nodes(const BlockGrid& grid, const Cuboid& nodes) {
  // Only the number of blocks is limited here, since uniform blocks cost the same however many
  // nodes they add.
  if (nodes.blocks().volume() > max_area_blocks) fail_too_large();
  std::unordered_map<Name, std::int64_t> counts;
  nodes.blocks().for_each([&](Point pos) {
    const Block& block = grid.view(pos);
    const Cuboid part = nodes.intersection(nodes_of(pos));
    if (block.is_uniform()) {
      counts[block.get(0).name] += static_cast<std::int64_t>(part.volume());
    } else {
      part.for_each([&](Point node) { ++counts[block.get(cell_of(node)).name]; });
    }
  });
  return {counts.begin(), counts.end()};
}

}  // namespace keldra::headless
