#pragma once

#include <optional>

#include "headless/mapgen/terrain.h"

namespace keldra::headless {

/// Builds a closed room in every few chunks that lie underground. Returns its centre: the middle of
/// the air just above its floor.
std::optional<Point> build_dungeon(const Terrain& terrain, Seed world, Chunk& chunk);

}  // namespace keldra::headless
