#pragma once

#include <cstddef>

#include "engine/vector.h"

namespace keldra {

/// Numbers the whole positions of a box from 1, x fastest, then y, then z: the order of the cells of
/// a `VoxelManip` over the same box.
class VoxelArea {
 public:
  using Index = std::ptrdiff_t;

  /// The indices of a box inside the area, in their order.
  class Walk {
   public:
    Walk(const VoxelArea& area, const Area& box);

    Walk begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator==(std::nullptr_t) const { return layers_left_ <= 0; }
    Index operator*() const { return index_; }
    void operator++();

   private:
    Index index_;
    Index row_length_;
    Index rows_;
    Index layers_left_;
    Index to_next_row_;
    Index to_next_layer_;
    Index column_ = 0;
    Index row_ = 0;
  };

  /// Without corners, the area is empty.
  explicit VoxelArea(const Area& box = {{1, 1, 1}, {0, 0, 0}});

  Vector MinEdge;
  Vector MaxEdge;
  Index ystride;
  Index zstride;

  Vector getExtent() const { return (MaxEdge - MinEdge).add(1); }
  Index getVolume() const { return zstride * whole(getExtent().z); }

  /// Does not test that the position is inside.
  Index index(double x, double y, double z) const {
    return whole(std::floor((z - MinEdge.z) * static_cast<double>(zstride) +
                            (y - MinEdge.y) * static_cast<double>(ystride) + (x - MinEdge.x) + 1));
  }
  Index indexp(Vector pos) const { return index(pos.x, pos.y, pos.z); }
  Vector position(Index i) const;

  bool contains(double x, double y, double z) const {
    return x >= MinEdge.x && x <= MaxEdge.x && y >= MinEdge.y && y <= MaxEdge.y && z >= MinEdge.z && z <= MaxEdge.z;
  }
  bool containsp(Vector pos) const { return contains(pos.x, pos.y, pos.z); }
  bool containsi(Index i) const { return i >= 1 && i <= getVolume(); }

  Walk iter(double minx, double miny, double minz, double maxx, double maxy, double maxz) const {
    return iterp({minx, miny, minz}, {maxx, maxy, maxz});
  }
  Walk iterp(Vector minp, Vector maxp) const { return {*this, {minp, maxp}}; }

 private:
  static Index whole(double number) { return clamp_to<Index>(number); }
};

}  // namespace keldra
