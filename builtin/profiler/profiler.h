#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/name.h"
#include "runtime/text.h"

namespace keldra {

class Core;

/// Adds up the time that each mod spends in global steps and chat commands.
class Profiler {
 public:
  /// Registers "/profiler".
  void init_chatcommand(Core& core);

  /// Runs the global-step callbacks, and times each.
  void run_globalsteps(Core& core, double dtime);
  void record(Name mod, std::string_view what, std::int64_t microseconds);

 private:
  struct Total {
    std::int64_t calls = 0;
    std::int64_t microseconds = 0;
    std::int64_t longest = 0;
  };

  std::string report() const;

  TextMap<Total> totals_;
};

}  // namespace keldra
