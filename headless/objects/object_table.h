#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "headless/objects/active_object.h"

namespace keldra::headless {

/// Gives objects their handles, and finds them by place.
class ObjectTable : Pinned {
 public:
  void add(ActiveObject& object);
  /// Turns its handles false.
  void remove(ActiveObject& object);
  /// Whether any has been removed since this was last asked.
  bool take_removal_notice() { return std::exchange(any_removed_, false); }
  void note_move(ActiveObject& object);

  /// The oldest first.
  WorldObjects inside_radius(Vector centre, double radius) const;

 private:
  using Cell = std::vector<ActiveObject*>;

  void enter_cell(ActiveObject& object);
  void leave_cell(ActiveObject& object);

  std::deque<ObjectSlot> slots_;
  std::vector<ObjectSlot*> free_slots_;
  std::uint64_t last_serial_ = 0;
  bool any_removed_ = false;
  std::unordered_map<Point, Cell, PointHash> cells_;
};

}  // namespace keldra::headless
