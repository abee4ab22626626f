#include "bench/figures.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "runtime/text.h"

namespace keldra::bench {
namespace {

struct Figures {
  double seconds = 0;
  std::map<std::string, double, std::less<>> counters;
};

std::map<std::string, Figures, std::less<>>& all_figures() {
  static std::map<std::string, Figures, std::less<>> figures;
  return figures;
}

}  // namespace

std::optional<double> seconds_of(std::string_view benchmark) {
  const auto found = all_figures().find(benchmark);
  if (found == all_figures().end()) return std::nullopt;
  return found->second.seconds;
}

std::optional<double> counter_of(std::string_view benchmark, std::string_view counter) {
  const auto found = all_figures().find(benchmark);
  if (found == all_figures().end()) return std::nullopt;
  const auto value = found->second.counters.find(counter);
  if (value == found->second.counters.end()) return std::nullopt;
  return value->second;
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    any_failed_ = any_failed_ || run.error_occurred;
    if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
    // By name and arguments, without the options of the run.
    const std::string& arguments = run.run_name.args;
    Figures& figures = all_figures()[run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments)];
    figures.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    // Counters arrive as the console shows them, those averaged over the iterations already divided.
    for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
  }
  ConsoleReporter::ReportRuns(runs);
}

/// The highest resident size of a process so far, in megabytes, from the kernel's own count.
std::optional<double> resident_peak(pid_t process) {
  std::ifstream status(concat("/proc/", process, "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return std::nullopt;
}

std::optional<StartFigures> measure_start(const std::string& keldra) {
  char folder_template[] = "/tmp/keldra_bench_XXXXXX";
  if (!mkdtemp(folder_template)) return std::nullopt;
  const std::string folder = folder_template;
  int input[2];
  int output[2];
  if (pipe(input) != 0 || pipe(output) != 0) return std::nullopt;
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDERR_FILENO);
    close(input[1]);
    close(output[0]);
    execl(keldra.c_str(), keldra.c_str(), "--user", folder.c_str(), "--set", "mg_name=singlenode", nullptr);
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  // The answer to the first line shows that the game has started; the end of input then shuts it down.
  const std::string_view line = "echo started\n";
  std::string printed;
  if (write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
    char buffer[256];
    for (ssize_t got = 0;
         printed.find("started") == std::string::npos && (got = read(output[0], buffer, sizeof buffer)) > 0;) {
      printed.append(buffer, static_cast<std::size_t>(got));
    }
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
  // Read before the process ends, since exec starts the count afresh but the end of the process loses it.
  const std::optional<double> megabytes = resident_peak(child);
  close(input[1]);
  close(output[0]);
  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (!ended || !megabytes || printed.find("started") == std::string::npos) return std::nullopt;
  return StartFigures{.megabytes = *megabytes, .seconds = taken.count()};
}

}  // namespace keldra::bench
