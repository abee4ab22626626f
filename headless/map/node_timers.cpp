#include "headless/map/node_timers.h"

namespace keldra::headless {

const Timer* NodeTimers::find(Point node) const { return find_in(grid_.view(block_of(node)).timers, cell_of(node)); }

std::optional<TimerState> NodeTimers::get(Point node) const {
  const Timer* timer = find(node);
  if (!timer) return std::nullopt;
  return TimerState{.timeout = timer->timeout, .elapsed = calendar_.since(timer->started)};
}

void NodeTimers::set(Point node, std::optional<TimerState> state) {
  Block* block = grid_.writable(node);
  if (!block) return;
  block->changed = true;
  if (!state || !std::isfinite(state->timeout - state->elapsed)) {
    block->timers.erase(cell_of(node));
    return;
  }
  const Timer timer{.started = calendar_.now() - state->elapsed, .timeout = state->timeout};
  block->timers[cell_of(node)] = timer;
  alarms_.push({timer.due(), node});
}

void NodeTimers::watch(Point pos, const Block& block) {
  for (const auto& [cell, timer] : block.timers) alarms_.push({timer.due(), node_in(pos, cell)});
}

void NodeTimers::step() {
  // Gathered first, so that a timer that is started again waits for the next step.
  ringing_.clear();
  for (; !alarms_.empty() && alarms_.top().due <= calendar_.now() + time_tolerance; alarms_.pop()) {
    if (ringing_.empty() || ringing_.back() != alarms_.top()) ringing_.push_back(alarms_.top());
  }
  for (const Alarm& alarm : ringing_) game_.guard([&] { ring(alarm); });
}

void NodeTimers::ring(const Alarm& alarm) {
  // Looked up once: a step may ring many timers, and each lookup costs a walk through the block's.
  Block* block = grid_.writable(alarm.node);
  if (!block) return;
  const int cell = cell_of(alarm.node);
  const auto timer = block->timers.find(cell);
  if (timer == block->timers.end() || timer->second.due() != alarm.due) return;
  // The timer of a node whose mod is not loaded waits for it.
  const NodeDef* def = items_.find_node(block->get(cell).name);
  if (!def) return;

  const double timeout = timer->second.timeout;
  const double elapsed = calendar_.since(timer->second.started);
  block->timers.erase(timer);
  block->changed = true;
  const bool again = game_.call(def, &NodeDef::on_timer, alarm.node.vector(), elapsed);
  if (again && !find(alarm.node)) set(alarm.node, TimerState{.timeout = timeout});
}

}  // namespace keldra::headless
