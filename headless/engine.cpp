/*
 * Drives one world through its life, from start through repeated steps to shutdown and detachment.
 * Each step moves time on, hands over finished jobs, runs the game's callbacks and timers, then
 * settles what had to wait and saves if the interval has passed. The global step, the job handlers
 * and the shutdown callback run under a guard that reports an error and lets the engine carry on,
 * while an error from `on_mods_loaded` leaves `start`.
 */
#include "headless/engine.h"

namespace keldra::headless {
namespace {

/// In seconds of game time.
constexpr double save_interval = 10;

}  // namespace

Engine::Engine(const EngineOptions& options)
    : clock_(options.clock),
      observer_(options.observer),
      host{.log = options.log, .settings = options.settings, .clock = options.clock, .mods = mods},
      game(mods, options.observer),
      file(options.world),
      server({options.world, options.singleplayer, calendar, players, actions, chat, bans, rollback, map, host.log}) {}

GameEngine Engine::game_engine() {
  return {.host = host,
          .map = map,
          .objects = object_calls,
          .crafting = recipes,
          .mapgen = generator,
          .effects = effects,
          .server = server,
          .codecs = codecs,
          .framework = raw_calls,
          .mapgen_registration = mapgen_content,
          .auth = accounts,
          .mod_storages = mod_storages,
          .workers = workers,
          .http = http};
}

void Engine::start() {
  game->on_mods_loaded();
  mods.set_last_run_mod(mods.current_origin());
  modifiers.introduce_lbms(file, calendar.run_number());
  workers.start([this] { return game->make_worker_factory(); });
  generator.start();
  loader.start();
  settle();
  save();
}

void Engine::settle() {
  players.for_each([this](Player& player) { craft_grid.update_preview(player); });
  players.settle();
  loader.settle();
  entities.settle();
}

void Engine::step(double dtime) {
  clock_.advance(dtime);
  calendar.advance(dtime, host.settings.get_number("time_speed", 0));
  players.for_each([](Player& player) { player.forget_pushes(); });
  loader.unload_idle();

  deliver_job_results();
  map.step();
  game.guard([&] { game->on_globalstep(dtime); });
  timers.step();
  modifiers.step(dtime);
  entities.step(dtime);

  settle();
  // Steps of 0.1 can add up to a hair under 10; the tolerance keeps such a sum from putting the
  // save off by another step.
  if (calendar.since(saved_at_) + time_tolerance >= save_interval) save();
}

void Engine::deliver_job_results() {
  for (const JobOutcome& job : workers.collect()) {
    // A failed job is reported under its own origin, yet its handler still runs, with null for the
    // results. Each handler has its own guard, so one error does not hold back the next job.
    if (!job.results) observer_.on_mod_error(job.origin, job.error);
    game.guard([&] { game->async_event_handler(job.id, job.results ? &*job.results : nullptr); });
  }
}

void Engine::save() {
  saved_at_ = calendar.now();
  calendar.save();
  loader.save();
  entities.save();
  players.save();
  mod_storages.save();
  // Comes last, so that the parts written above reach the world file as one transaction.
  file.commit();
}

void Engine::shut_down() {
  event([this] { game->on_shutdown(); });
  // Players leave before the save, so that it holds what their leaving changes.
  players.leave_all();
  save();
}

void Engine::detach() {
  // Workers stop while the game is still attached, because their factory is fetched through
  // `game`, which fails once the link is cleared.
  workers.stop();
  map.cancel_emerges();
  entities.release();
  game.attach(nullptr);
}

}  // namespace keldra::headless
