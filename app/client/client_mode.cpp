/*
 * Starts the client's scripts on the headless engine and drives them from console lines until the
 * input ends or `quit` is given. Verb handlers reach the scripts and the engine through `event`,
 * which reports a failure and then flushes the engine. Engine and scripts need each other, so the
 * engine is built first, the scripts start on it, and then they are attached to it.
 */
#include "app/client/client_mode.h"

#include "app/console/console.h"
#include "app/console/interrupt.h"
#include "app/console/json.h"
#include "builtin/init.h"
#include "headless/client/client_host.h"

namespace keldra::app {
namespace {

/// The client environment on the headless engine, and the console that works it.
class ClientRun : Pinned {
 public:
  explicit ClientRun(Program& program)
      : program_(program),
        engine_({program.log, program.settings, program.clock, mods_},
                [&program](std::string_view side, std::string_view text) { program.output.tell(side, text); }),
        core_(start_environment_as<ClientCore>("client", engine_.client_engine())),
        scripts_(core_->entry_points()),
        console_(program.output, program.settings) {
    engine_.attach(scripts_);
    console_.add_verbs({
        {"say", "TEXT", "types into the chat; so does a line that begins with / or .",
         [this](Words words) { event([&] { engine_.type_chat(words[0]); }); }, "/."},
        {"die", "", "lets the player die", [this] { event([&] { scripts_.on_death(); }); }},
        {"submit", "FORM [KEY=VALUE...]", "submits a form", [this](Words words) { submit(words); }},
        {"step", "SECONDS [DTIME]", "lets time pass, in steps of DTIME (0.05)", [this](Words words) { step(words); }},
    });
    console_.add_queries({{"form", "", "the form shown last", [this] { return record_to_json(engine_.form); }}});
  }

  void run(LineReader& lines) {
    event([&] { scripts_.on_mods_loaded(); });
    console_.run(lines, [] { return false; });
    event([&] { scripts_.on_shutdown(); });
  }

 private:
  template <class F>
  void event(F happening) {
    // A failure is caught in here, so the flush below follows a failed event too.
    program_.output.attempt_event(mods_, happening);
    engine_.flush();
  }

  void submit(Words words) {
    // Read outside the event, so that a malformed word is reported against the line and not
    // against a mod.
    const FormFields fields = read_fields(words.subspan(1));
    event([&] { scripts_.on_formspec_input(words[0], fields); });
  }

  void step(Words words) {
    const Steps steps = read_steps(words);
    // An interrupt ends a long run between two steps; otherwise `step 1 0.25` makes four.
    for (long done = 0; done < steps.count && !is_interrupted(); ++done) {
      program_.clock.advance(steps.dtime);
      event([&] { scripts_.on_globalstep(steps.dtime); });
    }
  }

  Program& program_;
  ModContext mods_;
  // Needed by `core_`, whose entry points `scripts_` refers to; members are built in this order,
  // so moving one would use another before it exists.
  headless::ClientHost engine_;
  std::unique_ptr<ClientCore> core_;
  ClientEntryPoints& scripts_;
  Console console_;
};

}  // namespace

void run_client(Program& program, LineReader& lines) { ClientRun(program).run(lines); }

}  // namespace keldra::app
