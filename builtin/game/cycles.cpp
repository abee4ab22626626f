/*
 * Repeats a job by queueing one delayed call after another, and builds player updates on that.
 */
#include "builtin/game/cycles.h"

#include "builtin/game/core.h"

namespace keldra {

void run_in_cycle(Core& core, Cycle cycle, std::function<void()> job) {
  core.after(cycle.first_delay, [&core, cycle, job = std::move(job)] {
    // Queued before the job runs, so a job that throws cannot break the chain. Later rounds wait
    // `interval`, as `first_delay` defaults to it.
    run_in_cycle(core, {.interval = cycle.interval}, job);
    job();
  });
}

void keep_players_updated(Core& core, Cycle cycle, const std::function<void(WorldObject player)>& update) {
  core.register_on_joinplayer(update);
  run_in_cycle(core, cycle, [&core, update] {
    for (const WorldObject player : core.objects.get_connected_players()) update(player);
  });
}

}  // namespace keldra
