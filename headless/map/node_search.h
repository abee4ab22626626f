#pragma once

#include <map>
#include <optional>
#include <vector>

#include "headless/items/item_pattern.h"
#include "headless/map/block_grid.h"

// Searches that load nothing, and skip the blocks in which nothing matches. Each fails for an area
// too large to handle.
namespace keldra::headless {

/// Fails for more nodes than can be gone through one by one.
void check_area_size(const Cuboid& nodes);

std::optional<Vector> find_nearest(const BlockGrid& grid, Point centre, int radius, const NodeFilter& accepts);

/// Block by block.
std::vector<Vector> find_all(const BlockGrid& grid, const Cuboid& nodes, const NodeFilter& accepts);

std::map<Name, std::int64_t> count_nodes(const BlockGrid& grid, const Cuboid& nodes);

}  // namespace keldra::headless
