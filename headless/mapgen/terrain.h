#pragma once

#include <vector>

#include "headless/mapgen/biomes.h"
#include "headless/mapgen/chunk.h"

namespace keldra::headless {

/// The ground at one x and z.
struct Column {
  /// The position of the surface node.
  Point top{};
  Climate climate{};
  /// The biome at the surface.
  const BiomeDef* biome = nullptr;
  /// The surface node, and the node of a decoration that stands on it.
  Name ground{};
  Name cover{};
};

/// The columns of a box. They are the same whichever box they are asked for in.
class Surface {
 public:
  Surface(const Cuboid& area, std::vector<Column> columns) : area_(area), columns_(std::move(columns)) {}

  /// At the height 0.
  const Cuboid& area() const { return area_; }
  const std::vector<Column>& columns() const { return columns_; }
  /// Null outside the area.
  Column* find(int x, int z) { return area_.contains({x, 0, z}) ? &columns_[area_.index_of({x, 0, z})] : nullptr; }

 private:
  Cuboid area_;
  std::vector<Column> columns_;
};

/// The bare land and the sea: a height map, clad in the nodes of the biomes.
class Terrain : Pinned {
 public:
  Terrain(const std::vector<BiomeDef>& biomes, const ItemTable& items, Seed world, int water_level);

  int water_level() const { return water_level_; }
  /// No ground and no water lies higher.
  int ceiling() const;
  int height_at(int x, int z) const;
  /// Plain stone where no biome reaches.
  const BiomeDef& biome_at(Climate climate, int y) const;
  const BiomeDef& biome_at(Point pos) const { return biome_at(climate_.at(pos.x, pos.z), pos.y); }

  Surface survey(const Cuboid& nodes) const;
  /// The node at a height from the surface up; the empty name for air, and for what lies deeper.
  Name node_at(const Column& column, int y) const;

  void build(const Column& column, Chunk& chunk) const;
  /// Lays the biome's dust on ground or ice that is still bare.
  void dust(const Column& column, Chunk& chunk) const;

 private:
  Column column_at(int x, int z) const;
  void build_rock(const Column& column, Chunk& chunk) const;

  const ItemTable& items_;
  int water_level_;
  Name water_;
  Noise height_;
  ClimateMap climate_;
  std::vector<BiomeDef> biomes_;
  BiomeDef no_biome_;
};

}  // namespace keldra::headless
