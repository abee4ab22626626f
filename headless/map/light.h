#pragma once

#include "headless/map/block_grid.h"

namespace keldra::headless {

/// The light at a loaded node, from 0 to 15. Nothing is stored: it is worked out by a search from
/// the node outwards, which ends as soon as nothing farther away could be brighter.
int light_at(const BlockGrid& grid, const ItemTable& items, Point node, double timeofday);

}  // namespace keldra::headless
