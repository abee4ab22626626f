// keldra_bench: the benchmarks, then the ratios between them that the game is held to, each from
// figures of this one run, and what starting the program costs.
//
//     keldra_bench [BENCHMARK OPTIONS]
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "runtime/text.h"

namespace keldra::bench {
namespace {

/// A figure, and whether it meets its goal; nothing when a benchmark behind it failed or did not run.
struct Goal {
  // `goal` is just the text printed in the table, while `met` decides; a changed limit has to be
  // changed in both. `figure` is called when the table is printed, after the benchmarks have
  // filled in their figures, and `met` is called only when there is a figure.
  std::string work;
  std::function<std::optional<double>()> figure;
  std::string goal;
  std::function<bool(double)> met;
};

// 3 microseconds against 2 give 1.5. A missing side, or a denominator of zero, gives nothing
// rather than an infinite ratio.
std::optional<double> ratio(std::string_view slower, std::string_view faster) {
  const auto numerator = seconds_of(slower);
  const auto denominator = seconds_of(faster);
  if (!numerator || !denominator || *denominator <= 0) return std::nullopt;
  return *numerator / *denominator;
}

// The names are moved into the lambda, which must own them because it runs long after this call
// has returned. A figure equal to `most` still meets the goal.
Goal at_most(std::string work, std::string slower, std::string faster, double most) {
  return {std::move(work), [slower = std::move(slower), faster = std::move(faster)] { return ratio(slower, faster); },
          concat("at most ", most, "x"), [most](double figure) { return figure <= most; }};
}

// Both figures are averages per explosion, so 0.002 seconds over 1000 cells make 2 microseconds a
// cell.
std::optional<double> per_cell(std::string_view explosion) {
  const auto seconds = seconds_of(explosion);
  const auto cells = counter_of(explosion, "cells");
  if (!seconds || !cells || *cells <= 0) return std::nullopt;
  return *seconds / *cells;
}

// Looks beside the running executable, whatever the current directory is. If the link cannot be
// read, the path is empty and the result is plain "keldra", relative to the current directory.
std::string keldra_program() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (self.parent_path() / "keldra").string();
}

std::vector<Goal> goals() {
  // The names must match the keys that `FigureReporter` stores: the registered name, then a slash
  // and the arguments if there are some.
  std::vector<Goal> goals{
      at_most("placing and digging, framework / engine", "place_and_dig/framework", "place_and_dig/direct", 2),
      at_most("definition and group / get_node", "node_lookup/definition_and_group", "node_lookup/get_node", 2),
      {"  allocations per lookup", [] { return counter_of("node_lookup/definition_and_group", "allocations"); }, "none",
       [](double figure) { return figure == 0; }},
  };
  for (const char* size : {"entity", "1MB"}) {
    // Compares as `string_view`, so by text and not by pointer. "entity" selects argument 0, hence
    // "serialize/0", and "1MB" selects argument 1.
    const std::string arg = size == std::string_view("entity") ? "/0" : "/1";
    goals.push_back(at_most(concat("serialize / dump, ", size), "serialize" + arg, "dump" + arg, 1));
    goals.push_back(at_most(concat("deserialize / parse, ", size), "deserialize" + arg, "parse" + arg, 1));
  }
  // Ten times the things may take up to 12 times as long, which is linear growth plus a fifth.
  // "step_world/carts/10" is set against "step_world/carts/1".
  for (const char* kind : {"players", "items", "furnaces", "carts"}) {
    const std::string name = concat("step_world/", kind, "/");
    goals.push_back(at_most(concat("step with ten times the ", kind), name + "10", name + "1", 12));
  }
  // Compared per cell because a sphere of radius 14 holds about 12.7 times the volume of one of
  // radius 6, so whole explosions would say little.
  goals.push_back({"explosion per cell, radius 14 / 6",
                   []() -> std::optional<double> {
                     const auto large = per_cell("explode/14");
                     const auto small = per_cell("explode/6");
                     if (!large || !small) return std::nullopt;
                     return *large / *small;
                   },
                   "at most 1.3x", [](double figure) { return figure <= 1.3; }});
  // 0.05 is the game time of one step and has to equal `step_seconds` in bench/world.cpp. A step
  // that takes 4 milliseconds gives 12.5.
  goals.push_back({"busy world, times real time",
                   []() -> std::optional<double> {
                     const auto seconds = seconds_of("step_world/everything/1");
                     if (!seconds) return std::nullopt;
                     return 0.05 / *seconds;
                   },
                   "at least 10x", [](double figure) { return figure >= 10; }});
  return goals;
}

/// Prints the table, where figures of benchmarks that were left out or failed show as not measured;
/// false when the program could not be started.
bool report() {
  std::vector<Goal> table = goals();
  const auto start = measure_start(keldra_program());
  // Capturing `start` by reference is fine here, as the table is used up before this function
  // returns.
  table.push_back({"start on singlenode, MB resident",
                   [&]() -> std::optional<double> {
                     if (!start) return std::nullopt;
                     return start->megabytes;
                   },
                   "under 40", [](double figure) { return figure < 40; }});
  table.push_back({"start on singlenode, seconds",
                   [&]() -> std::optional<double> {
                     if (!start) return std::nullopt;
                     return start->seconds;
                   },
                   "instant (under 0.5)", [](double figure) { return figure < 0.5; }});

  std::printf("\n%-44s %10s  %-20s %s\n", "work", "figure", "goal", "");
  for (const Goal& goal : table) {
    const auto figure = goal.figure();
    if (figure) {
      std::printf("%-44s %10.3g  %-20s %s\n", goal.work.c_str(), *figure, goal.goal.c_str(),
                  goal.met(*figure) ? "met" : "MISSED");
    } else {
      std::printf("%-44s %10s  %-20s %s\n", goal.work.c_str(), "-", goal.goal.c_str(), "not measured");
    }
  }
  std::fflush(stdout);
  // A missed goal is printed but does not change the result.
  return start.has_value();
}

}  // namespace
}  // namespace keldra::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // `Initialize` has taken out the options it knows, so whatever is left over is a mistake and
  // ends the program with 2.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  keldra::bench::FigureReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                               : benchmark::ConsoleReporter::OO_Tabular);
  // Has to run before `report`, since the reporter collects the figures during this call.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const bool started = keldra::bench::report();
  // 1 stands for a benchmark that failed or a program that did not start; goals marked MISSED
  // still end with 0.
  return reporter.any_failed() || !started ? 1 : 0;
}
