/*
 * Starts the built program as a process of its own and checks its exit status, output and error
 * text. The status is 0 for a good run, 1 when a line failed and 2 when the program did not start.
 * Runs within a test share one user folder, so a later run can look at what an earlier one saved,
 * even after that one was stopped by a signal.
 */
#include <gmock/gmock.h>

#include "tests/app/process.h"

namespace keldra {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class Program : public testing::Test {
 protected:
  Strings with_basics(const Strings& more = {}) const {
    Strings arguments{"--user", user_.path(), "--without", "all", "--set", "mg_name=singlenode", "--log", "warning"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  Outcome run(std::string_view lines, const Strings& more = {}) const {
    return Process(with_basics(more)).finish(lines);
  }

  static void expect_no_start(const Outcome& outcome, const std::string& cause) {
    EXPECT_EQ(outcome.status, 2) << cause;
    EXPECT_EQ(outcome.out, "");
    // The pattern allows a single line, so a refusal must not bring further messages.
    EXPECT_THAT(outcome.err, AllOf(MatchesRegex("error: [^\n]*\n"), HasSubstr(cause)));
  }

  TemporaryFolder user_;
  std::filesystem::path world_file_ = user_ / "worlds/world/world.sqlite";
};

TEST_F(Program, GoesOnAfterABadLineAndTellsOfItInItsStatus) {
  const Outcome good = run("echo one\r\nquit\necho never");
  EXPECT_EQ(std::tuple(good.status, good.out, good.err), std::tuple(0, "one\n", ""));

  ASSERT_TRUE(write_file_safely(user_ / "script", "# skipped\n\nstep never\necho two"));
  const Outcome bad = run("echo not read\n", {user_ / "script"});
  EXPECT_EQ(std::tuple(bad.status, bad.out, bad.err),
            std::tuple(1, "two\n", "error: line 3: \"never\" is not a finite number\n"));
}

TEST_F(Program, DoesNotStartWithABadOption) {
  ASSERT_TRUE(write_file_safely(user_ / "file", ""));
  const std::pair<Strings, std::string> cases[] = {
      {{"--fly"}, "--fly"},
      {{"--set", "nokey"}, "nokey"},
      {{"--seed", "1.5"}, "1.5"},
      {{"--without", "nomod"}, "nomod"},
      {{"--config", user_.path()}, "--config"},
      {{"--world", user_ / "file"}, "world"},
      {{user_ / "missing"}, "script"},
      {{user_.path()}, "script"},
  };
  for (const auto& [arguments, cause] : cases) expect_no_start(run("time\n", arguments), cause);
  expect_no_start(Process({"play", "--log", "loud"}).finish(), "loud");
}

TEST_F(Program, WritesBackChangedSettingsAndKeepsAWorldsModes) {
  const std::filesystem::path config = user_ / "keldra.conf";
  ASSERT_TRUE(write_file_safely(config, "creative_mode = true\n"));
  // Only `motd`, changed while running, reaches the file; `name`, given by `--set`, does not. This
  // run also creates the world while creative mode is on.
  run("/set -n motd hi\n", {"--server", "--set", "name=admin"});
  EXPECT_EQ(read_file(config), "creative_mode = true\nmotd = hi\n");

  ASSERT_TRUE(write_file_safely(config, "creative_mode = false\n"));
  // The world keeps "true" from its creation although the file now says false. Only a `--set`
  // comes before it.
  EXPECT_EQ(run("setting creative_mode").out, "= \"true\"\n");
  EXPECT_EQ(run("setting creative_mode", {"--set", "creative_mode=no"}).out, "= \"no\"\n");
}

TEST_F(Program, SavesOnEveryOrderlyEnd) {
  const Strings server{"--server", "--set", "name=admin"};
  EXPECT_THAT(run("set 0,0,0 :a:a\n/shutdown 1\nstep 100\necho never", server).out, Not(HasSubstr("never")));
  for (const int signal : {SIGINT, SIGTERM}) {
    Process process(with_basics());
    // The signal's number serves as the x position: 2 for SIGINT and 15 for SIGTERM. With the node
    // at 0 from the shutdown run, that makes the 3 counted below.
    process.carry_out(concat("set ", signal, ",0,0 :a:a"));
    EXPECT_EQ(process.end_with(signal).status, 0);
  }
  EXPECT_EQ(run("count 0,0,0 20,0,0 a:a").out, "= 3\n");
  EXPECT_NEAR(to_number(run("time").out.substr(2)).value(), 0.5 + 72.0 / 86400, 1e-9);
}

TEST_F(Program, LeavesTheLastSaveWholeWhenItIsKilled) {
  Process process(with_basics());
  // `step 10` gives the program time to save, and the single second at the end does not. Node and
  // held item must both come from that save, not one from before and one from after.
  process.carry_out("set 0,0,0 :a:saved\nhold a:saved\nstep 10\nset 0,0,0 :a:lost\nhold a:lost\nmove 500,0,0\nstep 1");
  EXPECT_EQ(process.end_with(SIGKILL).status, -SIGKILL);
  EXPECT_EQ(run("node 0,0,0 name\nplayer wielded").out, "= \"a:saved\"\n= \"a:saved\"\n");
}

TEST_F(Program, RefusesAWorldThatIsOpenElsewhere) {
  Process first(with_basics());
  // Waiting for these lines makes sure that the first process has the world open before the second
  // one tries.
  first.carry_out("set 0,0,0 :a:first\nstep 10");
  expect_no_start(run("set 0,0,0 :a:second"), "open elsewhere");
  EXPECT_EQ(first.finish().status, 0);
  EXPECT_EQ(run("node 0,0,0 name").out, "= \"a:first\"\n");
}

TEST_F(Program, RefusesADamagedWorldAndLeavesItUntouched) {
  run("");
  const std::string whole = read_file(world_file_).value();
  constexpr std::size_t page = 4096;
  // No database at all, one cut in half, and one whose first 4096 bytes are intact, so that its
  // header still looks right.
  for (const std::string& damaged : {std::string("no database at all"), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, page) + std::string(whole.size() - page, '\x55')}) {
    ASSERT_TRUE(write_file_safely(world_file_, damaged));
    expect_no_start(run("time"), "damaged");
    // `EXPECT_EQ` would print the whole binary file on a failure.
    EXPECT_TRUE(read_file(world_file_) == damaged);
  }
}

TEST_F(Program, RepeatsARunThatHasASeed) {
  const auto play = [&](const char* world, const char* seed) {
    const char* script = "join admin\n/grantme all\n/last-login\n/emergeblocks here 16\nstep 1\n";
    return run(script, {"--server", "--set", "name=admin", "--world", user_ / world, "--seed", seed}).out;
  };
  // Two separate worlds, so the second run cannot build on what the first one saved. The login
  // date has to be a fixed one, or the outputs would differ.
  const std::string first = play("a", "7");
  EXPECT_THAT(first, AllOf(HasSubstr("2020-01-01T00:00:00Z"), HasSubstr("Finished emerging")));
  EXPECT_EQ(play("b", "7"), first);
}

}  // namespace
}  // namespace keldra
