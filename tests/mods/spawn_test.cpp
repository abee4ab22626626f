/*
 * Checks the search for a starting point and who gets it. The spiral is tested alone; the other
 * tests run a game with real terrain, where players join, die and respawn.
 */
#include <gmock/gmock.h>

#include "mods/spawn/spiral.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Spawn, TheSpiralWindsOutwards) {
  const Vector2 points[] = {{0, 64},   {-64, 64}, {-64, 0}, {-64, -64}, {0, -64},
                            {64, -64}, {64, 0},   {64, 64}, {64, 128},  {0, 128}};
  // The start itself is not visited: the first point is a step of 64 away. Eight points close a
  // ring at (64,64), and the next ring begins at (64,128).
  spawn::Spiral spiral({0, 8, 0}, 64);
  for (const auto& [x, z] : points) {
    spiral.advance();
    EXPECT_EQ(spiral.point(), (Vector{x, 8, z}));
  }
}

TEST(Spawn, PlayersStartInAGoodBiomeUnlessTheyHaveABed) {
  Scenario game({.settings = {{"mg_name", "v7"}}, .server = true, .world_files = {{"beds_spawns", "1 20 3 bob\n"}}});
  game.play("join ann");
  const Mapgen& mapgen = game.core().mapgen;
  const Vector start = game.core().objects.get_player_by_name("ann")->get_pos();
  EXPECT_THAT(mapgen.get_biome_name(mapgen.get_biome_data({start.x, 8, start.z}).value().biome),
              testing::AnyOf("taiga", "coniferous_forest", "deciduous_forest", "grassland", "savanna"));
  EXPECT_EQ(mapgen.get_spawn_level(start.x, start.z), start.y);

  // Moving 3 nodes off first proves that the respawn brings ann back.
  game.play(concat("move ", start.x + 3, ",", start.y, ",", start.z, "\nhp 0\nrespawn"));
  EXPECT_EQ(game.core().objects.get_player_by_name("ann")->get_pos(), start);
  game.play(R"(
    join bob
    hp 0
    respawn
    player pos
    = [1,20,3]
  )");
}

TEST(Spawn, StepsAsideForTheEngine) {
  Scenario game({.settings = {{"mg_name", "v7"}, {"engine_spawn", "true"}, {"enable_damage", "false"}}});
  // With damage off, /killme asks the respawn callbacks for a place, and this reply means that
  // none gave one.
  game.play("/killme\n[singleplayer] No static_spawnpoint defined");
}

}  // namespace
}  // namespace keldra
