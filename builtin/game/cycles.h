#pragma once

#include <functional>

#include "engine/object.h"

// Work that is done again and again for as long as the server runs.
namespace keldra {

class Core;

/// In seconds.
struct Cycle {
  double interval = 1;
  double first_delay = interval;
};

/// A run that fails does not end the cycle.
void run_in_cycle(Core& core, Cycle cycle, std::function<void()> job);

/// Runs `update` for each player who joins, and for every connected player in each round of `cycle`.
void keep_players_updated(Core& core, Cycle cycle, const std::function<void(WorldObject player)>& update);

}  // namespace keldra
