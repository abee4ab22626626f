#pragma once

#include <filesystem>

#include "headless/host/library_codecs.h"
#include "headless/host/run_clock.h"
#include "headless/host/worker_pool.h"
#include "headless/items/recipe_book.h"
#include "headless/map/world_map.h"
#include "headless/players/craft_grid.h"
#include "headless/players/item_transfers.h"
#include "headless/server/effect_log.h"
#include "headless/server/http_relay.h"
#include "headless/server/object_calls.h"
#include "headless/server/raw_calls.h"
#include "headless/server/server_calls.h"
#include "headless/world/mod_storage_shelf.h"

namespace keldra::headless {

struct EngineOptions {
  /// An existing folder.
  std::filesystem::path world;
  bool singleplayer;
  Log& log;
  Settings& settings;
  RunClock& clock;
  Observer& observer;
};

/// The game's engine for one world: its parts, each made after those that it needs, and the order
/// of its life. The host makes it, makes the game on `game_engine()`, and then calls `attach`,
/// loads the mods, and calls `start`; at the end `shut_down` and, before the game goes, `detach`.
class Engine : Pinned {
 public:
  /// Fails when the world file cannot be used.
  explicit Engine(const EngineOptions& options);

  GameEngine game_engine();
  void attach(GameEntryPoints& entry_points) { game.attach(&entry_points); }
  /// Fails when the game does.
  void start();

  /// Runs what a client or the host brings about. An error ends it and is reported.
  template <class F>
  void event(F&& happening) {
    game.guard(happening);
    settle();
  }
  /// Does what has had to wait for the end of an event.
  void settle();
  void step(double dtime);

  /// One transaction.
  void save();
  /// Runs the shutdown and leave callbacks, and saves.
  void shut_down();
  /// Lets go of all that the game's code has made: workers, waiting callbacks, entities.
  void detach();

 private:
  RunClock& clock_;
  Observer& observer_;

 public:
  ModContext mods;
  const Host host;
  GameLink game;
  ItemTable items;
  RecipeBook recipes{items};
  LibraryCodecs codecs;
  EffectLog effects;
  HttpRelay http{host.settings};
  WorkerPool workers{host};

  WorldFile file;
  Calendar calendar{file};
  ModStorageShelf mod_storages{file};
  Accounts accounts{file};
  Bans bans{file};

  const MapgenSettings mapgen_settings = MapgenSettings::of_world(file, host);
  MapgenContent mapgen_content;
  BlockGrid grid{mapgen_settings.limit};
  ObjectTable objects;
  Entities entities{{objects, grid, file, items, calendar, game, host.log}};
  NodeTimers timers{grid, items, calendar, game};
  BlockModifiers modifiers{grid, items, game, host.clock.random_seed()};
  // The one circle: the map loads through the generator, and schematics are placed on the map.
  WorldMap map{{grid, loader, timers, rollback, items, calendar, game}};
  MapGenerator generator{{mapgen_settings, mapgen_content, items, map, host.log}};
  BlockLoader loader{{grid, file, generator, timers, modifiers, entities, items, calendar, game, host.log}};
  Rollback rollback{host, loader};

  Players players{{{objects, loader, items, game, host.settings}, file, bans, generator, observer_, host.log}};
  Chat chat{host, players, accounts, game, observer_};
  PlayerActions actions{{players, map, rollback, items, game, observer_}};
  Inventories inventories{map, items, game};
  ItemTransfers transfers{inventories, players, items, game};
  CraftGrid craft_grid{recipes, players, game};

  ObjectCalls object_calls{objects, entities, players, items, game};
  RawCalls raw_calls{items, inventories, grid, loader};
  ServerCalls server;

 private:
  void deliver_job_results();

  double saved_at_ = calendar.now();
};

}  // namespace keldra::headless
