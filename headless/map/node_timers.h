#pragma once

#include <queue>
#include <vector>

#include "headless/game_link.h"
#include "headless/map/block_grid.h"
#include "headless/world/calendar.h"

namespace keldra::headless {

/// Runs the timers that the loaded blocks hold, at a cost for those alone that are due.
class NodeTimers : Pinned {
 public:
  NodeTimers(BlockGrid& grid, const ItemTable& items, const Calendar& calendar, const GameLink& game)
      : grid_(grid), items_(items), calendar_(calendar), game_(game) {}

  std::optional<TimerState> get(Point node) const;
  void set(Point node, std::optional<TimerState> state);

  /// Takes up the timers of a block that has been loaded.
  void watch(Point pos, const Block& block);
  void step();

 private:
  /// It stays queued when its timer is stopped, started again or unloaded, and then does nothing.
  struct Alarm {
    double due = 0;
    Point node{};

    friend auto operator<=>(const Alarm&, const Alarm&) = default;
  };

  const Timer* find(Point node) const;
  void ring(const Alarm& alarm);

  BlockGrid& grid_;
  const ItemTable& items_;
  const Calendar& calendar_;
  const GameLink& game_;
  std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms_;
  std::vector<Alarm> ringing_;
};

}  // namespace keldra::headless
