/*
 * Drives callback lists and timers by hand and reads back what ran. The list tests turn letters
 * into callbacks, or let callbacks register more of themselves during a run. The timer tests share
 * one fixture: jobs append marks to a common string, and each step advances time by one second and
 * hands over the marks gathered so far.
 */
#include <gmock/gmock.h>

#include "builtin/common/after.h"
#include "builtin/common/callback_list.h"
#include "runtime/text.h"
#include "tests/support/error_of.h"

namespace keldra {
namespace {

/// Runs callbacks that answer as the letters say (true, false, nothing); gives the result and how many ran.
std::string run_in_mode(std::string_view answers, RunMode mode) {
  CallbackList<Verdict()> list;
  int runs = 0;
  for (const char answer : answers) {
    // The count goes up before the answer is given, so callbacks that answer nothing are counted
    // too.
    list.add([&runs, answer] { return ++runs, answer == 'n' ? Verdict() : Verdict(answer == 't'); }, {});
  }
  const Verdict result = run_callbacks(nullptr, list, mode);
  return concat(result ? (*result ? "t" : "f") : "n", runs);
}

TEST(CallbackList, CombinesAnswersInSixModes) {
  // Column n holds mode n. Modes 3 and 5 stop at the first true, so "ntf" runs two callbacks there
  // and three elsewhere; they differ on an empty list, which gives true in mode 3 and false in
  // mode 5.
  const std::pair<const char*, const char*> cases[] = {
      {"", "n0 n0 t0 t0 f0 f0"},
      {"tft", "t3 t3 f3 t1 t3 t1"},
      {"fn", "f2 n2 n2 n2 f2 n2"},
      {"ntf", "n3 f3 f3 t2 t3 t2"},
  };
  for (const auto& [answers, expected] : cases) {
    Strings results;
    for (int mode = 0; mode < 6; ++mode) results.push_back(run_in_mode(answers, static_cast<RunMode>(mode)));
    EXPECT_EQ(join(results, " "), expected) << answers;
  }
}

TEST(CallbackList, RunsEachAsItsModAndMayGrowMeanwhile) {
  ModContext mods;
  CallbackList<void()> list(ListOrder::newest_first);
  const Registrar<void()> register_{list, mods, "register"};
  std::string seen;
  const auto note_mod = [&] {
    seen += mods.get_last_run_mod();
    // Fifty additions during the run would upset a loop that holds references into storage that
    // moves as it grows. None of them may run in this pass.
    for (int more = 0; more < 50; ++more) register_([&] { seen += "late"; });
  };
  register_(note_mod);
  mods.load("b", [&] { register_(note_mod); });
  run_callbacks(&mods, list);
  EXPECT_EQ(seen, "b??");
}

class After : public testing::Test {
 protected:
  struct SteppedTimers : Timers {
    using Timers::run_timers;
    using Timers::Timers;
  };

  auto note(char mark) {
    return [this, mark] { ran += mark; };
  }
  std::string step() {
    timers.run_timers(1);
    return std::exchange(ran, {});
  }

  ModContext mods;
  SteppedTimers timers{mods};
  std::string ran;
};

TEST_F(After, RunsDueJobsNewestFirstAndNewOnesLater) {
  timers.after(0, note('a'));
  timers.after(1, [&] { timers.after(0, note('n')); });
  const auto finished = timers.after(1, note('b'));
  timers.after(0, note('x')).cancel();
  timers.after(2.5, note('l'));
  EXPECT_EQ(step(), "ba");
  finished.cancel();
  // The job added during the first step waited for the second, although its delay was 0.
  EXPECT_EQ(step(), "n");
  EXPECT_EQ(step(), "l");
  EXPECT_EQ(error_of([&] { timers.after(std::nan(""), note('x')); }), "Invalid keldra.after invocation");
}

TEST_F(After, DropsAFailingJobAndRunsTheOthers) {
  timers.after(0, note('a'));
  timers.after(2, note('b'));
  mods.load("faulty", [&] { timers.after(0, [] { fail("broken"); }); });
  EXPECT_EQ(error_of([&] { step(); }), "broken");
  EXPECT_EQ(mods.get_last_run_mod(), "faulty");
  // The throw skipped the exchange in step(), so a mark made during the failing step would still
  // be in ran and count here.
  EXPECT_EQ(step(), "ab");
}

}  // namespace
}  // namespace keldra
