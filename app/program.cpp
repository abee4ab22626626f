/*
 * Runs the whole program: reads the options, builds what lasts for the run, hands the lines to the
 * chosen mode and turns the outcome into an exit status. Output is made first, outside the try
 * block, so that a failure to start can still be reported through it. Errors noted during the run
 * do not stop it, but change the status at the end.
 */
#include "app/program.h"

#include <cstdio>

#include "app/client/client_mode.h"
#include "app/console/interrupt.h"
#include "app/menu/menu_mode.h"
#include "app/play/play.h"

namespace keldra::app {
namespace {

enum ExitStatus { clean = 0, had_errors = 1, failed_to_start = 2 };

Output::LineSink lines_to(std::FILE* stream) {
  return [stream](std::string_view line) {
    const std::string whole = concat(line, '\n');
    // Line and newline go out in one write and are flushed at once, so a program reading through a
    // pipe gets each answer without delay.
    std::fwrite(whole.data(), 1, whole.size(), stream);
    std::fflush(stream);
  };
}

/// Fails only when the mode cannot start.
void run_mode(Program& program, LineReader& lines) {
  switch (program.options.mode) {
    case Mode::play: Play(program, program.options.play).run(lines); break;
    case Mode::menu: run_menu(program, lines); break;
    case Mode::client: run_client(program, lines); break;
  }
}

}  // namespace

// The parameter has a name of its own so that `options` below means the member, already filled,
// and not the moved-from argument. The log must be built before the settings, which use it.
Program::Program(Options options_given, Output& output)
    : options(std::move(options_given)),
      output(output),
      log(
          options.log_level, [&output](auto prefix, auto text) { output.log(prefix, text); },
          [&output](auto /*prefix*/, auto text) { output.print(text); }),
      clock(options.seed),
      settings(options.config, options.settings, log) {}

int run_program(const Strings& arguments) {
  Output output(lines_to(stdout), lines_to(stderr));
  catch_interrupts();
  try {
    const auto options = parse_options(arguments);
    if (!options) return clean;
    LineReader lines(options->script);
    Program program(*options, output);
    if (lines.is_terminal()) output.print("Keldra, on its headless engine. `help` lists the verbs, `quit` ends.");
    run_mode(program, lines);
    // By now run_mode has destroyed its Play, which took the world's layer out of the settings.
    output.attempt([&] { program.settings.write_changes(); });
  } catch (const std::exception& error) {
    output.error(error.what());
    return failed_to_start;
  }
  return output.has_errors() ? had_errors : clean;
}

}  // namespace keldra::app
