/*
 * Checks how the environment prints and how it polices global variables. Each test acts on a fresh
 * environment and then compares the log taken from the host.
 */
#include "builtin/common/environment.h"

#include <gmock/gmock.h>

#include "tests/support/test_host.h"

namespace keldra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class BareEnvironment : public testing::Test, protected TestHost {
 protected:
  // Base classes are built before members, so the host is ready when the environment receives it.
  Environment core{host};
};

TEST_F(BareEnvironment, JoinsWhatItPrintsWithTabs) {
  core.print(1, Value(), "text");
  core.debug("a", 0.5);
  EXPECT_THAT(take_log(), ElementsAre("1\tnil\ttext", testing::EndsWith("a\t0.5")));
}

TEST_F(BareEnvironment, WarnsOnceForEachPlaceThatUsesAnUndeclaredGlobal) {
  for (int round = 0; round < 2; ++round) {
    core.globals.get("missing");
    core.globals.set("late", round);
  }
  // Same name as in the loop but another source line, hence a second read warning. Five accesses
  // give three warnings, as the repeats in round two stay silent.
  core.globals.get("missing");
  const auto read_warning =
      MatchesRegex(R"(WARNING: Undeclared global variable "missing" accessed at .*_test.cpp:[0-9]+)");
  const auto write_warning =
      MatchesRegex(R"(WARNING: Assignment to undeclared global "late" inside a function at .*\.)");
  EXPECT_THAT(take_log(), ElementsAre(read_warning, write_warning, read_warning));
}

TEST_F(BareEnvironment, KeepsAGlobalDeclaredWhileItHoldsNothing) {
  mods.load("mod", [&] { core.globals.set("api", 1); });
  EXPECT_TRUE(core.global_exists("api"));
  // Storing nothing keeps the name declared: the read below logs no warning, yet global_exists
  // answers false.
  core.globals.set("api", {});
  EXPECT_FALSE(core.globals.get("api").has_value());
  EXPECT_FALSE(core.global_exists("api") || core.global_exists("missing"));
  EXPECT_THAT(take_log(), IsEmpty());
}

}  // namespace
}  // namespace keldra
