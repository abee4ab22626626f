/*
 * Checks three services of the headless engine: a worker pool, an HTTP relay, and a store of
 * sounds and particles. Each test builds its own Scenario and drives the service directly, through
 * the core, or with the text commands of play. Jobs given to the pool come back from collect, and
 * relay results are fetched later by handle.
 */
#include <thread>

#include "headless/engine.h"
#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

using testing::ElementsAre;

TEST(Workers, RunOnOtherThreadsAndAnswerInOrderInTheNextStep) {
  Scenario game(bare_world());
  const auto main_thread = std::this_thread::get_id();
  headless::WorkerPool pool(game.engine().host);
  const auto give = [&](int number) {
    const auto job = [=](Worker&) {
      // Job 2 fails on purpose, so its error must keep its place between the results of jobs 1 and
      // 3.
      if (number == 2) fail("no luck");
      return PackedValues::pack({number, std::this_thread::get_id() == main_thread});
    };
    pool.do_async_callback(job, "test");
  };

  // This job is queued before the pool starts, so collect finds nothing yet, but it must still be
  // answered first.
  give(1);
  EXPECT_TRUE(pool.collect().empty());
  pool.start([] { return [](const Host&) { return std::make_unique<Worker>(); }; });
  give(2);
  give(3);
  // Three outcomes are expected at once, so collect has to wait for jobs that are still running.
  const auto outcomes = pool.collect();
  ASSERT_EQ(outcomes.size(), 3);
  EXPECT_THAT(outcomes[0].results->values, ElementsAre(Value(1), Value(false)));
  EXPECT_EQ(outcomes[1].error, "no luck");
  EXPECT_THAT(outcomes[2].results->values, ElementsAre(Value(3), Value(false)));

  // The error below is reported under the mod set here.
  game.core().mods.set_last_run_mod("test");
  game.core().handle_async([](GameWorker&, const std::vector<Value>&) -> PackedValues { fail("no luck"); },
                           [](const auto&) {});
  game.play("time\n = 0.5\n step 0.05\n error: mod test: no luck");
}

TEST(Http, GoesToTheHostsHandlerForTrustedMods) {
  Scenario game(bare_world({}, {{"secure.http_mods", "other, test"}}));
  headless::HttpRelay& http = game.engine().http;
  EXPECT_TRUE(http.allows("test"));
  // A name must match a whole list entry, not just the start of one.
  EXPECT_FALSE(http.allows("tes"));
  EXPECT_FALSE(http.fetch_async_get(http.fetch_async({})).succeeded);

  http.handler = [](const HttpRequest& request) { return HttpResult{true, true, 200, request.url}; };
  const HttpHandle handle = http.fetch_async({.url = "there"});
  EXPECT_EQ(http.fetch_async_get(handle).data, "there");
  // A result is handed out once; asking again for the same handle finds nothing completed.
  EXPECT_FALSE(http.fetch_async_get(handle).completed);
}

TEST(Effects, AreKeptUntilAskedForTheNewestThousandOfEach) {
  Scenario game(bare_world());
  Effects& effects = game.core().effects;
  // Of 1001 sounds the first is dropped, so the oldest one left has gain 2, shown as 2 * 0.5 = 1.
  // Asking also empties the store.
  for (int gain = 1; gain <= 1001; ++gain) effects.sound_play({"drip", gain}, {.gain = 0.5});
  game.play(R"(
    effects sounds 1
    = {"name": "drip", "gain": 1, "pos": null}
    effects
    = {"sounds": [], "particles": []}
  )");
  effects.add_particlespawner({.minpos = {1, 2, 3}});
  game.play("effects particles 1 minpos\n = [1, 2, 3]");
}

}  // namespace
}  // namespace keldra
