#pragma once

#include "builtin/game/core.h"

// The light and the time that plants need.
namespace keldra::default_ {

/// Whether grass spreads and plants grow in the light at `pos`.
inline bool has_light_to_grow(const Core& core, Vector pos) {
  constexpr int least_light = 13;
  return core.map.get_node_light(pos) >= least_light;
}

/// Starts the wait of a sapling, or of a fruit that has been picked.
inline void start_growth_timer(Core& core, Vector pos) {
  constexpr int shortest = 300;
  constexpr int longest = 1500;
  core.map.get_node_timer(pos).start(core.random.next(shortest, longest));
}

/// Has a sapling that cannot grow now try again later.
inline void postpone_growth(Core& core, Vector pos) {
  constexpr double delay = 300;
  core.map.get_node_timer(pos).start(delay);
}

/// Sets `fruit` at `pos`; where it is too dark, starts the timer for another try.
inline void ripen(Core& core, Vector pos, Name fruit) {
  constexpr int least_light = 11;
  constexpr double delay = 200;
  if (core.map.get_node_light(pos) >= least_light) {
    core.map.set_node(pos, {fruit});
  } else {
    core.map.get_node_timer(pos).start(delay);
  }
}

}  // namespace keldra::default_
