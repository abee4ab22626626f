#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/console/console.h"
#include "app/program.h"
#include "headless/engine.h"
#include "mods/base_game.h"

namespace keldra::app {

/// The game, running on the headless engine in one world, and the console that plays it.
class Play : Pinned {
 public:
  /// Opens the world and loads the mods; fails when it cannot. `load_more` runs after the base game's mods.
  Play(Program& program, const PlayOptions& options, const std::function<void(Core&)>& load_more = {});

  /// Carries out lines until they end or the server is to stop, and shuts down.
  void run(LineReader& lines);
  void shut_down();

  Console& console() { return console_; }
  headless::Engine& engine() { return engine_; }
  Core& core() { return *core_; }

  /// The player who acts: the one chosen last, and when that one has gone, the last to join.
  headless::Player* find_player();
  /// Fails when nobody is online.
  headless::Player& player();
  void choose(WorldObject player) { chosen_ = player; }
  /// Without a password, none is asked for.
  void join(std::string_view name, std::optional<std::string_view> password);

 private:
  /// Gives the world its say in the settings, for as long as it is open.
  struct WorldSettings : Pinned {
    WorldSettings(Program& program, const std::filesystem::path& world);
    ~WorldSettings() { settings.set_world_layer({}); }

    headless::MainSettings& settings;
  };

  /// Takes the engine's hands off the game before the game goes.
  struct Detacher {
    void operator()(headless::Engine* engine) const { engine->detach(); }
  };

  Output& output_;
  WorldSettings world_settings_;
  headless::Engine engine_;
  std::unique_ptr<Core> core_;
  std::optional<BaseGame> mods_;
  std::unique_ptr<headless::Engine, Detacher> attachment_;
  Console console_;
  WorldObject chosen_;
};

}  // namespace keldra::app
