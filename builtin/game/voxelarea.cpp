#include "builtin/game/voxelarea.h"

namespace keldra {

VoxelArea::VoxelArea(const Area& box)
    : MinEdge(box.minp), MaxEdge(box.maxp), ystride(whole(getExtent().x)), zstride(ystride * whole(getExtent().y)) {}

Vector VoxelArea::position(Index i) const {
  if (zstride == 0) return MinEdge;
  const Index layer = (i - 1) / zstride;
  const Index row = (i - 1) % zstride / ystride;
  const Index column = (i - 1) % ystride;
  return MinEdge.offset(static_cast<double>(column), static_cast<double>(row), static_cast<double>(layer));
}

VoxelArea::Walk::Walk(const VoxelArea& area, const Area& box)
    : index_(area.indexp(box.minp)),
      row_length_(whole(box.maxp.x - box.minp.x) + 1),
      rows_(whole(box.maxp.y - box.minp.y) + 1),
      layers_left_(row_length_ > 0 && rows_ > 0 ? whole(box.maxp.z - box.minp.z) + 1 : 0),
      to_next_row_(area.ystride - row_length_),
      to_next_layer_(area.zstride - rows_ * area.ystride) {}

void VoxelArea::Walk::operator++() {
  ++index_;
  if (++column_ < row_length_) return;
  column_ = 0;
  index_ += to_next_row_;
  if (++row_ < rows_) return;
  row_ = 0;
  index_ += to_next_layer_;
  --layers_left_;
}

}  // namespace keldra
