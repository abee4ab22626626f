/*
 * Runs a whole game in a temporary folder and drives it with console lines. A script is split into
 * commands and the lines expected after each; every command is run, and its output is compared
 * with them. Answers and errors are collected in `printed`, which `run` empties, while other
 * diagnostics go to a log that the test takes separately. Starting and stopping fail the test if
 * they print an error, and a restart keeps folder and options.
 */
#include "tests/support/scenario.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/console/json.h"
#include "app/play/play.h"
#include "runtime/files.h"
#include "tests/support/temporary_folder.h"

namespace keldra {
namespace {

constexpr double number_tolerance = 1e-6;

bool is_answer(std::string_view line) { return line.starts_with('='); }
bool is_error(std::string_view line) { return line.starts_with("error:"); }
bool is_expectation(std::string_view line) { return is_answer(line) || is_error(line) || line.starts_with('['); }

/// Objects are equal in any order.
nlohmann::json read_answer(std::string_view line) { return nlohmann::json::parse(line.substr(1), nullptr, false); }

// Numbers may differ by a millionth at any depth, so 12 equals 12.0. Objects iterate in key order,
// which pairs up their members. Values of different type or size fall through to plain equality.
bool nearly_equal(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= number_tolerance;
  if (!a.is_structured() || a.type() != b.type() || a.size() != b.size()) return a == b;
  for (auto ours = a.begin(), theirs = b.begin(); ours != a.end(); ++ours, ++theirs) {
    if ((a.is_object() && ours.key() != theirs.key()) || !nearly_equal(*ours, *theirs)) return false;
  }
  return true;
}

// An expected error need only be the beginning of the printed one; other text must match whole,
// apart from space around it.
bool fulfils(std::string_view printed, std::string_view expected) {
  if (is_answer(expected)) return is_answer(printed) && nearly_equal(read_answer(printed), read_answer(expected));
  return is_error(expected) ? printed.starts_with(expected) : trim(printed) == expected;
}

/// Whether the expected lines were printed in that order, and no answer or error beside them.
bool is_as_expected(const Strings& printed, const Strings& expected) {
  // One pass in order: chat lines that nobody expected are skipped, but an unexpected answer or
  // error fails. Printed "[a]" and "= 1" fulfil "= 1", yet not "[a]" alone.
  auto next = expected.begin();
  for (const std::string& line : printed) {
    if (next != expected.end() && fulfils(line, *next)) {
      ++next;
    } else if (is_answer(line) || is_error(line)) {
      return false;
    }
  }
  return next == expected.end();
}

struct ScriptStep {
  std::string line;
  Strings expected{};
};

std::vector<ScriptStep> read_script(std::string_view script) {
  std::vector<ScriptStep> steps;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    const std::string text(trim(line));
    if (text.empty() || text.starts_with('#')) continue;
    // An expectation belongs to the command above it; on the very first line there is none, so it
    // is run as a command.
    if (is_expectation(text) && !steps.empty()) {
      steps.back().expected.push_back(text);
    } else {
      steps.push_back({.line = text});
    }
  }
  return steps;
}

std::string indented(const Strings& lines) { return lines.empty() ? " nothing" : "\n    " + join(lines, "\n    "); }

}  // namespace

// The order of members matters: `world` is built from `user`, and `play` uses `program`, so it is
// declared last and destroyed first. The output callbacks keep `this`, so a State must stay at its
// address.
struct Scenario::State {
  explicit State(ScenarioOptions given) : options(std::move(given)) {}

  void start() {
    app::Options command_line{.user = user.path(),
                              .config = user / "keldra.conf",
                              .settings = options.settings,
                              .seed = 1,
                              .log_level = LogLevel::info,
                              .play = {.world = world, .server = options.server, .without = options.without}};
    // Empty terrain is the default; `try_emplace` leaves a generator chosen by the test alone.
    command_line.settings.try_emplace("mg_name", "singlenode");
    program.emplace(command_line, output);
    play.emplace(*program, command_line.play, [this](Core& core) {
      // This runs at each start, so a test mod is also back after a restart.
      if (!options.test_mod) return;
      core.mods.install("test", user.path());
      core.mods.load("test", [&] { options.test_mod(core); });
    });
    expect_no_errors("starting");
  }

  void stop() {
    // Stopping twice does nothing the second time.
    if (!play) return;
    play->shut_down();
    play.reset();
    output.attempt([this] { program->settings.write_changes(); });
    expect_no_errors("shutting down");
  }

  void expect_no_errors(std::string_view doing) {
    // Taking the lines also keeps them out of the output of the first command.
    const Strings lines = std::exchange(printed, {});
    EXPECT_TRUE(std::ranges::none_of(lines, is_error)) << "While " << doing << ":" << indented(lines);
  }

  void take_diagnostic(std::string_view line) {
    // Worker threads log while the test runs.
    const std::scoped_lock lock(log_mutex);
    (is_error(line) ? printed : log).emplace_back(line);
  }

  ScenarioOptions options;
  TemporaryFolder user;
  std::filesystem::path world = user / "worlds/world";
  Strings printed;
  std::mutex log_mutex;
  Strings log;
  app::Output output{[this](std::string_view line) { printed.emplace_back(line); },
                     [this](std::string_view line) { take_diagnostic(line); }};
  std::optional<app::Program> program;
  std::optional<app::Play> play;
};

Scenario::Scenario(ScenarioOptions options) : state_(std::make_unique<State>(std::move(options))) {
  std::filesystem::create_directories(state_->world);
  // The files must be there before the start, as mods read them while loading.
  for (const auto& [name, content] : state_->options.world_files) {
    EXPECT_TRUE(write_file_safely(state_->world / name, content)) << "Cannot write " << name;
  }
  state_->start();
}

Scenario::~Scenario() { state_->stop(); }

void Scenario::play(std::string_view script, std::source_location where) {
  int number = 0;
  for (const auto& [line, expected] : read_script(script)) {
    ++number;
    const Strings printed = run(line);
    // A mismatch is reported at the line of the test that called, and the remaining commands still
    // run.
    if (is_as_expected(printed, expected)) continue;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "Command " << number << ": " << line << "\n  expected:" << indented(expected)
        << "\n  printed:" << indented(printed);
  }
}

Strings Scenario::run(std::string_view line) {
  // What the test has done through `core()` since the last line was an event too.
  state_->play->engine().settle();
  state_->play->console().execute(line, 1);
  return std::exchange(state_->printed, {});
}

std::string Scenario::ask(std::string_view query) {
  const Strings printed = run(query);
  if (printed.empty() || !is_answer(printed.back()) || std::ranges::any_of(printed, is_error)) {
    ADD_FAILURE() << "No answer to: " << query << "\n  printed:" << indented(printed);
    return "";
  }
  // A string loses its quotes, while other values stay as printed without the leading "= ": `=
  // "air"` gives air, `= [1,20,3]` gives [1,20,3].
  const nlohmann::json answer = read_answer(printed.back());
  return answer.is_string() ? answer.get<std::string>() : printed.back().substr(2);
}

double Scenario::ask_number(std::string_view query) {
  const std::string answer = ask(query);
  const auto number = to_number(answer);
  EXPECT_TRUE(number) << query << " answers " << answer;
  // The failure is already recorded, so 0 just lets the test go on.
  return number.value_or(0);
}

Strings Scenario::take_log() {
  const std::scoped_lock lock(state_->log_mutex);
  // Taking the log empties it, so the next call returns only newer lines.
  return std::exchange(state_->log, {});
}

void Scenario::restart() {
  state_->stop();
  state_->start();
}

void Scenario::restart_without(Strings mods) {
  // The list replaces the former one: an empty list brings back all mods.
  state_->options.without = std::move(mods);
  restart();
}

// The reference ends with the running game; fetch it again after a restart.
Core& Scenario::core() { return state_->play->core(); }

headless::Engine& Scenario::engine() { return state_->play->engine(); }

std::filesystem::path Scenario::world_path() const { return state_->world; }

}  // namespace keldra
