#include <gmock/gmock.h>

#include "builtin/game/core.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(BaseGame, IsWholeInSinglePlayer) {
  Scenario game;
  const Core& core = game.core();
  const auto of_mods = [](const auto& registry) {
    return std::ranges::count_if(registry, [](const ItemDef* def) { return *def->mod_origin != "??"; });
  };
  EXPECT_EQ(of_mods(core.registered_nodes), 435);
  EXPECT_EQ(of_mods(core.registered_tools), 33);
  EXPECT_EQ(of_mods(core.registered_craftitems), 59);
}

}  // namespace
}  // namespace keldra
