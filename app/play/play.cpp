/*
 * Opens a world, runs the console on it and shuts it down. The order of the members carries the
 * design: the world's settings go in before the engine reads them and come out after it is gone,
 * and the attachment is destroyed before the mods and the core it guards. Verbs and queries keep a
 * reference to this object, which owns the console that holds them. The acting player is worked
 * out anew on each call.
 */
#include "app/play/play.h"

#include "app/play/verbs.h"
#include "builtin/init.h"
#include "headless/host/world_folder.h"

namespace keldra::app {

Play::WorldSettings::WorldSettings(Program& program, const std::filesystem::path& world) : settings(program.settings) {
  headless::apply_world_settings(world, settings, program.log);
}

Play::Play(Program& program, const PlayOptions& options, const std::function<void(Core&)>& load_more)
    : output_(program.output),
      world_settings_(program, options.world),
      engine_({.world = options.world,
               .singleplayer = !options.server,
               .log = program.log,
               .settings = program.settings,
               .clock = program.clock,
               .observer = program.output}),
      core_(start_environment_as<Core>("game", engine_.game_engine())),
      attachment_(&engine_),
      console_(program.output, program.settings) {
  // attachment_ already exists here, so when a mod throws while loading, the engine is still
  // detached before the core is destroyed.
  engine_.attach(core_->entry_points());
  mods_.emplace(*core_, options.without);
  if (load_more) load_more(*core_);
  engine_.start();

  console_.add_verbs(player_verbs(*this));
  console_.add_verbs(scene_verbs(*this));
  console_.add_queries(world_queries(*this));
  console_.add_queries(registry_queries(*this));
  // A server starts with nobody online, and verbs that need a player fail until one joins.
  if (!options.server) join(headless::singleplayer_name, std::nullopt);
}

void Play::run(LineReader& lines) {
  console_.run(lines, [this] { return engine_.server.is_shutdown_due(); });
  shut_down();
}

void Play::shut_down() {
  output_.attempt([this] { engine_.shut_down(); });
}

headless::Player* Play::find_player() {
  const WorldObjects& online = engine_.players.connected();
  // The condition covers both tests: chosen_ is used when it is set or when nobody is online,
  // otherwise the last of the connected.
  return headless::object_as<headless::Player>(chosen_ || online.empty() ? chosen_ : online.back());
}

headless::Player& Play::player() {
  headless::Player* player = find_player();
  if (!player) fail("no player is online");
  return *player;
}

void Play::join(std::string_view name, std::optional<std::string_view> password) {
  engine_.chat.close_console();
  engine_.event([&] {
    // A join that gives no object leaves the earlier choice as it was.
    if (const WorldObject joined = engine_.players.join(name, password)) choose(joined);
  });
}

}  // namespace keldra::app
