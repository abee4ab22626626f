#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace keldra {

class Core;

namespace headless {
class Engine;
}

struct ScenarioOptions {
  /// As `--without`; {"all"} leaves the bare framework.
  Strings without{};
  /// As `--set`. "mg_name" is "singlenode" unless it is given.
  TextMap<std::string> settings{};
  /// As `--server`; otherwise "singleplayer" has joined, at 0,0,0.
  bool server = false;
  /// Runs after the other mods, as the loading of the mod "test", on every start.
  std::function<void(Core&)> test_mod{};
  /// Files to put into the world folder before the first start, by name.
  TextMap<std::string> world_files{};
};

/// A seeded game on the headless engine, in a world of its own, played through the console.
class Scenario {
 public:
  explicit Scenario(ScenarioOptions options = {});
  ~Scenario();

  /// Carries out console lines, which may be indented. A line that begins with "=", "[" or "error:"
  /// is what the line before it must print. Every query must be followed by its answer, which is
  /// compared as JSON, numbers within 1e-6. Chat and form lines must be there if they are written,
  /// in that order, and may be left out; an error line must be written, up to any point.
  /// Every line counts as line 1.
  ///
  ///     game.play(R"(
  ///       set 0,0,0 default:furnace
  ///       node 0,0,0 name
  ///       = "default:furnace"
  ///       /days
  ///       [singleplayer] Current day is 0.
  ///     )");
  void play(std::string_view script, std::source_location where = std::source_location::current());

  /// Carries out one line, and returns the lines that it printed, error lines included.
  Strings run(std::string_view line);
  /// The answer to a query: a text as it is, anything else as JSON.
  std::string ask(std::string_view query);
  double ask_number(std::string_view query);

  /// The log lines since the last call, such as "ACTION: singleplayer digs ...", down to "INFO".
  Strings take_log();

  /// Shuts down in order, and starts again on the same world.
  void restart();
  /// The same with other mods left out, as when a world meets another version of the game.
  void restart_without(Strings mods);

  Core& core();
  /// For what only a host can do, such as supplying the HTTP handler.
  headless::Engine& engine();
  std::filesystem::path world_path() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace keldra
