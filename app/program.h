#pragma once

#include "app/console/output.h"
#include "app/options.h"
#include "headless/host/line_log.h"
#include "headless/host/main_settings.h"
#include "headless/host/run_clock.h"

namespace keldra::app {

/// What lasts for a whole run, from the menu into a world.
struct Program : Pinned {
  /// Fails when the settings file cannot be read.
  Program(Options options, Output& output);

  const Options options;
  Output& output;
  headless::LineLog log;
  headless::RunClock clock;
  headless::MainSettings settings;
};

/// The whole program. Returns its exit status.
int run_program(const Strings& arguments);

}  // namespace keldra::app
