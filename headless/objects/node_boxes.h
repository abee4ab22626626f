#pragma once

#include <vector>

#include "headless/map/block_grid.h"

namespace keldra::headless {

/// A solid box in world coordinates, and the node that it belongs to.
struct Obstacle {
  Area bounds;
  Point node;
};

/// How a node stands in the way. "ignore" and unknown nodes are whole cubes.
enum class Solidity { none, cube, boxes };

Solidity solidity_of(Name node, const BlockGrid& grid, const ItemTable& items);

/// Adds the boxes of a node whose solidity is `boxes`, turned and connected as it stands there.
void add_node_boxes(std::vector<Obstacle>& obstacles, Point pos, const BlockGrid& grid, const ItemTable& items);

}  // namespace keldra::headless
