/*
 * Hands out handles to the objects in the world and finds objects by place. Each object sits in a
 * slot, which its handles refer to, and in one cell of a coarse grid, which note_move keeps in
 * step with its position. The object itself carries its slot, serial, cell and place in that cell,
 * so leaving needs no search through the cell.
 */
#include "headless/objects/object_table.h"

namespace keldra::headless {
namespace {

/// Cells are 4 nodes wide.
Point cell_at(Vector pos) {
  const Point node = node_at(pos);
  // The shift rounds down for negative nodes too: -4 to -1 fall in cell -1, and 0 to 3 in cell 0.
  return {node.x >> 2, node.y >> 2, node.z >> 2};
}

}  // namespace

void ObjectTable::add(ActiveObject& object) {
  // Objects and the free list keep pointers to slots, so slots_ must not move its elements as it
  // grows.
  if (free_slots_.empty()) free_slots_.push_back(&slots_.emplace_back());
  object.slot_ = free_slots_.back();
  free_slots_.pop_back();
  object.slot_->object = &object;
  object.handle_ = WorldObject(*object.slot_);
  object.serial_ = ++last_serial_;
  enter_cell(object);
}

void ObjectTable::remove(ActiveObject& object) {
  if (!object.handle_) return;
  leave_cell(object);
  *object.slot_ = {.object = nullptr, .generation = object.slot_->generation + 1};
  free_slots_.push_back(object.slot_);
  any_removed_ = true;
}

void ObjectTable::note_move(ActiveObject& object) {
  if (!object.handle_ || cell_at(object.pos_) == object.cell_) return;
  // Leaving relies on the old cell_, which entering overwrites, so the order matters.
  leave_cell(object);
  enter_cell(object);
}

void ObjectTable::enter_cell(ActiveObject& object) {
  object.cell_ = cell_at(object.pos_);
  Cell& cell = cells_[object.cell_];
  object.place_in_cell_ = cell.size();
  cell.push_back(&object);
}

void ObjectTable::leave_cell(ActiveObject& object) {
  const auto entry = cells_.find(object.cell_);
  Cell& cell = entry->second;
  // The last object fills the gap: taking A out of A, B, C leaves C, B, with C's place set to 0.
  // Empty cells are dropped, which keeps the count used by inside_radius true.
  cell.back()->place_in_cell_ = object.place_in_cell_;
  cell[object.place_in_cell_] = cell.back();
  cell.pop_back();
  if (cell.empty()) cells_.erase(entry);
}

WorldObjects ObjectTable::inside_radius(Vector centre, double radius) const {
  std::vector<const ActiveObject*> found;
  const auto search = [&](const Cell& cell) {
    for (const ActiveObject* object : cell) {
      if (object->pos_.distance(centre) <= radius) found.push_back(object);
    }
  };

  const Cuboid near{cell_at(centre.subtract(radius)), cell_at(centre.add(radius))};
  // Takes the shorter way: radius 4 around the origin spans 27 cells, so with fewer than 27 in use
  // it walks those instead.
  if (near.volume() > static_cast<double>(cells_.size())) {
    for (const auto& [pos, cell] : cells_) search(cell);
  } else if (near.volume() > 0) {
    near.for_each([&](Point pos) {
      if (const Cell* cell = find_in(cells_, pos)) search(*cell);
    });
  }

  // Slots are reused and cells follow position, so only the serial gives the order in which
  // objects entered.
  std::ranges::sort(found, {}, &ActiveObject::serial_);
  WorldObjects handles;
  handles.reserve(found.size());
  for (const ActiveObject* object : found) handles.push_back(object->handle_);
  return handles;
}

}  // namespace keldra::headless
