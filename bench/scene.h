#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "builtin/game/core.h"
#include "headless/engine.h"
#include "runtime/text.h"
#include "tests/support/scenario.h"

namespace keldra::bench {

/// Carries out a setting-up line, and fails the benchmark when it prints an error.
inline bool prepare(benchmark::State& state, Scenario& game, const std::string& line) {
  for (const std::string& printed : game.run(line)) {
    if (!printed.starts_with("error:")) continue;
    state.SkipWithError(concat(line, ": ", printed).c_str());
    return false;
  }
  return true;
}

/// Fails the benchmark unless `holds`.
inline bool check(benchmark::State& state, bool holds, const std::string& what) {
  if (!holds) state.SkipWithError(what.c_str());
  return holds;
}

}  // namespace keldra::bench
