#include "builtin/profiler/profiler.h"

#include "builtin/common/builtin_texts.h"
#include "builtin/game/core.h"

namespace keldra {

using builtin_texts::S;

void Profiler::init_chatcommand(Core& core) {
  const auto run = [this](std::string_view, std::string_view param) {
    if (param.empty() || param == "print") return CommandResult::answer(report());
    if (param != "reset") return CommandResult::invalid_usage();
    totals_.clear();
    return CommandResult::answer(S("Statistics were reset."));
  };
  core.register_chatcommand("profiler", {.params = S("[print | reset]"),
                                         .description = S("Show or reset the time spent by each mod"),
                                         .privs = {"server"},
                                         .func = run});
}

void Profiler::run_globalsteps(Core& core, double dtime) {
  for (const auto& callback : core.registered_globalsteps) {
    core.mods.set_last_run_mod(callback.origin.mod);
    const std::int64_t start = core.clock.get_us_time();
    callback(dtime);
    record(callback.origin.mod, "globalstep", core.clock.get_us_time() - start);
  }
}

void Profiler::record(Name mod, std::string_view what, std::int64_t microseconds) {
  Total& total = totals_[concat(mod, " ", what)];
  ++total.calls;
  total.microseconds += microseconds;
  total.longest = std::max(total.longest, microseconds);
}

std::string Profiler::report() const {
  if (totals_.empty()) return S("Nothing has been measured yet.");
  Strings lines;
  for (const auto& [label, total] : totals_) {
    lines.push_back(
        S("@1: @2 calls, @3 µs in all, @4 µs at most", label, total.calls, total.microseconds, total.longest));
  }
  return join(lines, "\n");
}

}  // namespace keldra
