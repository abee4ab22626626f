#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keldra::bench {

/// Seconds per iteration of a benchmark that has run without error, by its name and arguments:
/// "explode/14".
std::optional<double> seconds_of(std::string_view benchmark);
/// A counter of a benchmark that has run without error, as it was reported.
std::optional<double> counter_of(std::string_view benchmark, std::string_view counter);

/// Passes every run on to the console, and keeps its figures for the table of ratios.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;

  /// Whether a scene failed its check.
  bool any_failed() const { return any_failed_; }

 private:
  bool any_failed_ = false;
};

/// Calls of the global `operator new` so far, on any thread.
std::uint64_t allocations();

/// The resident size at its highest, and the seconds until it answers, of the program `keldra`
/// started with all mods on "singlenode".
struct StartFigures {
  double megabytes = 0;
  double seconds = 0;
};
std::optional<StartFigures> measure_start(const std::string& keldra);

}  // namespace keldra::bench
