#pragma once

#include "headless/items/item_pattern.h"
#include "headless/mapgen/terrain.h"

namespace keldra::headless {

/// A registered ore, which works itself into the rock of a chunk. Clusters end at the chunk's faces.
class Ore {
 public:
  /// `number` tells it from the other ores.
  Ore(const OreDef& def, int number, const Terrain& terrain, const ItemTable& items, Seed world);

  void place(const Surface& surface, Chunk& chunk) const;

 private:
  /// `range` is the part of the chunk at the ore's heights.
  void place_clusters(const Cuboid& range, Chunk& chunk) const;
  void place_stratum(const Column& column, const Cuboid& range, Chunk& chunk) const;
  bool is_in_blob(Point pos, const Cuboid& blob) const;

  OreDef def_;
  const Terrain& terrain_;
  Node node_;
  NodeFilter replaces_;
  Noise noise_;
  Seed seed_;
};

}  // namespace keldra::headless
