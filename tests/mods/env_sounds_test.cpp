/*
 * Puts water or lava near a player, steps the clock and reads the sounds back as JSON, checking
 * their gain and position and what the search costs in map reads.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(EnvSounds, GrowWithTheNodesAndComeFromTheirMiddle) {
  const struct {
    const char* scene;
    const char* river_source_sounds;
    // The water node at height 10 isn't counted, or the middle would lie at 9.5. Lava at x 4 and x
    // 6 is pooled into one sound at x 5.
    const char* sounds;
  } cases[] = {
      {"set 3,9,0 default:water_flowing\nset 3,10,0 default:water_flowing", "false",
       R"([{"name":"env_sounds_water","gain":0.044,"pos":[3,9,0]}])"},
      {"set 1,0,0 5,5,5 default:river_water_source", "true",
       R"([{"name":"env_sounds_water","gain":0.4,"pos":[3,2.5,2.5]}])"},
      {"set 1,0,0 default:river_water_source\nset 2,0,0 default:water_source", "false", "[]"},
      {"set 4,0,0 4,1,4 default:lava_source\nset 6,0,0 6,1,4 default:lava_flowing", "false",
       R"([{"name":"env_sounds_lava","gain":0.1,"pos":[5,0.5,2]}])"},
  };
  for (const auto& [scene, river_source_sounds, sounds] : cases) {
    Scenario game({.without = {"snowdrift"}, .settings = {{"river_source_sounds", river_source_sounds}}});
    game.play(concat(scene, "\nstep 3.4\neffects sounds\n= ", sounds, "\nstep 0.3\neffects sounds\n= ", sounds));
  }
}

TEST(EnvSounds, SearchOnceForAllSoundsOfAPlayer) {
  Scenario game({.without = {"snowdrift"}});
  game.play("set 2,0,0 default:water_flowing\nset 4,0,0 default:lava_source\nstep 3.4");
  // Asking also empties the record of sounds, so the two counted at the end were both started by
  // the 0.3 second step.
  game.ask("effects sounds");
  // Each node found is read once, whichever sound it makes.
  EXPECT_EQ(map_uses(game, [&] { game.run("step 0.3"); }), (MapUses{.node_reads = 2, .searches = 1}));
  EXPECT_EQ(nlohmann::json::parse(game.ask("effects sounds")).size(), 2U);
}

}  // namespace
}  // namespace keldra
