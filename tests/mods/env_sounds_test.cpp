#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(EnvSounds, GrowWithTheNodesAndComeFromTheirMiddle) {
  const struct {
    const char* scene;
    const char* river_source_sounds;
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

}  // namespace
}  // namespace keldra
