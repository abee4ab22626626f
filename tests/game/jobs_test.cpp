/*
 * Checks that jobs run on worker threads get their own view of the registered items and that their
 * results come back during a game step. Each test queues jobs with handle_async, then steps the
 * game until async_jobs is empty and looks at what the callbacks collected or the game printed.
 */
#include <thread>

#include "builtin/async/game.h"
#include "tests/game/small_game.h"

namespace keldra {
namespace {

// Returns every line printed on the way. The sleep gives the workers real time to finish, and the
// cap of 5000 steps keeps a stuck job from hanging the test; callers must check for themselves
// that all jobs ended.
Strings step_until_jobs_are_done(Scenario& game) {
  Strings printed;
  for (int step = 0; step < 5000 && !game.core().async_jobs.empty(); ++step) {
    std::ranges::copy(game.run("step 0.05"), std::back_inserter(printed));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return printed;
}

TEST(Jobs, SeeTheSnapshotAndAnswerInALaterStep) {
  SmallGame game({.test_mod = [](Core& core) { core.register_alias("sand", "test:sand"); }});
  const auto job = [](GameWorker& worker, const std::vector<Value>& arguments) {
    const NodeDef& sand = *worker.registered_nodes["sand"];
    return PackedValues::pack({arguments.at(2)["x"], arguments.at(1), sand.group("falling_node"),
                               sand.walkable.has_value(),
                               static_cast<bool>(worker.registered_nodes["ignore"]->on_place)});
  };
  Arena arena;
  Table& argument = arena.new_table();
  std::vector<std::vector<Value>> answers;
  for (int number = 0; number < 20; ++number) {
    // The same table is changed for each job, so finding a 7 among the answers proves that its
    // content was copied when the job was queued.
    argument.set("x", number);
    game.core().handle_async(job, [&](const std::vector<Value>& results) { answers.push_back(results); },
                             {1, {}, argument});
  }
  // Callbacks run only inside a step, even if a worker has already finished.
  EXPECT_TRUE(answers.empty());
  step_until_jobs_are_done(game);
  ASSERT_EQ(answers.size(), 20);
  // Jobs may finish in any order, so the answer is searched for. The empty second value checks
  // that a null keeps its place among arguments and results.
  EXPECT_NE(std::ranges::find(answers, std::vector<Value>{7, {}, 1, false, true}), answers.end());
}

TEST(Jobs, EndAlsoWhenTheyOrTheirCallbacksFail) {
  SmallGame game({.test_mod = [](Core& core) {
    core.handle_async([](GameWorker&, const std::vector<Value>&) { return PackedValues(); },
                      [](const auto&) { fail("callback failed"); });
    // The return type is spelled out because the body only fails and would otherwise be deduced as
    // void. The callback of a failed job must not run.
    core.handle_async([](GameWorker&, const std::vector<Value>&) -> PackedValues { fail("job failed"); },
                      [](const auto&) { ADD_FAILURE(); });
  }});
  EXPECT_THAT(step_until_jobs_are_done(game),
              testing::UnorderedElementsAre("error: mod test: callback failed", "error: mod test: job failed"));
  EXPECT_TRUE(game.core().async_jobs.empty());
  EXPECT_EQ(error_of([&] { game.core().handle_async(nullptr, {}); }), "Invalid keldra.handle_async invocation");
}

}  // namespace
}  // namespace keldra
