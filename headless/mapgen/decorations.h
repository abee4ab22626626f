#pragma once

#include <optional>
#include <vector>

#include "headless/items/item_pattern.h"
#include "headless/mapgen/stamp.h"
#include "headless/mapgen/terrain.h"

namespace keldra::headless {

/// A registered decoration. Its sites follow from the surface alone, never from a chunk's nodes, so
/// each chunk draws its own part of a tree that stands on a border.
class Decoration {
 public:
  /// With a stamp it is that schematic, without one a simple decoration. `id` tells it from the others.
  Decoration(const DecorationDef& def, std::optional<Stamp> stamp, int id, const Terrain& terrain,
             const ItemTable& items, Seed world);

  int id() const { return id_; }
  /// How far it may spread sideways, and rise, from its surface node.
  int reach() const;
  int height() const;

  /// Marks its sites on `surface`, and draws them. Returns the surface nodes of those that begin in `chunk`.
  std::vector<Vector> place(Surface& surface, Chunk& chunk) const;

 private:
  /// Calls `visit` with the columns that the density picks.
  template <class Visit>
  void scatter(Surface& surface, const Visit& visit) const;
  bool fits(const Column& column, Surface& surface) const;
  int count_neighbours(Point top, Surface& surface) const;

  /// Each tells whether the decoration begins in `chunk`.
  bool draw_simple(Column& column, Random& random, Chunk& chunk) const;
  bool draw_schematic(Column& column, Random& random, Chunk& chunk) const;

  DecorationDef def_;
  std::optional<Stamp> stamp_;
  int id_;
  const Terrain& terrain_;
  NodeFilter stands_on_;
  NodeFilter is_neighbour_;
  std::optional<Noise> density_;
  Seed seed_;
  /// The cell of the schematic that comes to lie in the surface node, and the node above that.
  Point pivot_{};
  Name foot_{};
};

}  // namespace keldra::headless
