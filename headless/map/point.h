#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/vector.h"

namespace keldra::headless {

inline constexpr int block_size = 16;
inline constexpr int block_volume = block_size * block_size * block_size;

/// The position of a node or of a block.
struct Point {
  int x = 0;
  int y = 0;
  int z = 0;

  static constexpr Point all(int value) { return {value, value, value}; }

  friend constexpr auto operator<=>(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Point operator*(Point p, int factor) { return {p.x * factor, p.y * factor, p.z * factor}; }

  constexpr Vector vector() const { return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)}; }
  /// "x,y,z".
  std::string text() const { return std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(z); }
};

struct PointHash {
  std::size_t operator()(Point p) const noexcept {
    return (static_cast<std::size_t>(p.x) * 73856093U) ^ (static_cast<std::size_t>(p.y) * 19349663U) ^
           (static_cast<std::size_t>(p.z) * 83492791U);
  }
};

/// Farther out than any world reaches, and near enough for sums of coordinates not to overflow.
inline constexpr int far_away = 1 << 24;

/// The node that holds a coordinate: halves go away from zero. What is huge or NaN is `far_away`.
inline int node_coordinate(double value) {
  if (std::abs(value) < far_away) return static_cast<int>(value + std::copysign(0.5, value));
  return value < 0 ? -far_away : far_away;
}

inline Point node_at(Vector pos) { return {node_coordinate(pos.x), node_coordinate(pos.y), node_coordinate(pos.z)}; }

constexpr Point block_of(Point node) { return {node.x >> 4, node.y >> 4, node.z >> 4}; }

/// Where a node lies in its block: x runs fastest, then y, then z.
constexpr int cell_of(Point node) { return (node.x & 15) | (node.y & 15) << 4 | (node.z & 15) << 8; }

constexpr Point node_in(Point block, int cell) {
  return block * block_size + Point{cell & 15, cell >> 4 & 15, cell >> 8};
}

/// A box of nodes or of blocks; both corners belong to it.
struct Cuboid {
  Point min{};
  Point max{};

  static constexpr Cuboid around(Point centre, int radius) {
    return {centre - Point::all(radius), centre + Point::all(radius)};
  }

  /// The nodes between two corners, given in any order.
  static Cuboid of(const Area& area) {
    const Area sorted = sort(node_at(area.minp).vector(), node_at(area.maxp).vector());
    return {node_at(sorted.minp), node_at(sorted.maxp)};
  }

  constexpr Area area() const { return {min.vector(), max.vector()}; }
  /// The blocks that these nodes touch.
  constexpr Cuboid blocks() const { return {block_of(min), block_of(max)}; }
  /// The nodes of these blocks.
  constexpr Cuboid nodes() const { return {min * block_size, max * block_size + Point::all(block_size - 1)}; }

  constexpr Point size() const { return max - min + Point::all(1); }
  constexpr double volume() const {
    return 1.0 * std::max(size().x, 0) * std::max(size().y, 0) * std::max(size().z, 0);
  }

  constexpr bool contains(Point p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }

  constexpr Cuboid intersection(const Cuboid& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y), std::max(min.z, other.min.z)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y), std::min(max.z, other.max.z)}};
  }

  /// Where `p` comes in the order of `for_each`, which is that of a `VoxelManip`, counted from 0.
  constexpr std::size_t index_of(Point p) const {
    const Point offset = p - min;
    return (static_cast<std::size_t>(offset.z) * size().y + offset.y) * size().x + offset.x;
  }

  template <class Visit>
  void for_each(Visit&& visit) const {
    for (int z = min.z; z <= max.z; ++z) {
      for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) visit(Point{x, y, z});
      }
    }
  }
};

constexpr Cuboid nodes_of(Point block) { return Cuboid{block, block}.nodes(); }
/// The one block that holds a position.
inline Cuboid blocks_at(Vector pos) { return Cuboid::around(block_of(node_at(pos)), 0); }

/// The most that one call handles, block by block or node by node.
inline constexpr double max_area_blocks = 32768;
inline constexpr double max_area_nodes = 2048 * block_volume;

}  // namespace keldra::headless
