/*
 * Presses keys, steps the clock and checks which animation, model and properties the player ends
 * up with. The mod compares the wanted animation with the last one it set and calls the engine
 * when they differ, so tests that write to the player directly can tell whether it did. Other
 * tests use the mod's own interface with models registered on the spot.
 */
#include "mods/player_api/player_api.h"

#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

using player_api::PlayerApi;
using testing::Contains;

TEST(PlayerApi, PlaysWhatThePlayerDoes) {
  // Sneaking halves the speed from 30 to 15. Walking and digging together have frames of their
  // own, and jumping alone leaves the player standing.
  const struct {
    const char* keys;
    const char* animation;
  } cases[] = {
      {"left", R"({"frames":[168,187],"speed":30})"},     {"up sneak", R"({"frames":[168,187],"speed":15})"},
      {"down RMB", R"({"frames":[200,219],"speed":30})"}, {"LMB", R"({"frames":[189,198],"speed":30})"},
      {"jump", R"({"frames":[0,79],"speed":30})"},
  };
  Scenario game;
  for (const auto& [keys, animation] : cases) {
    game.play(concat("keys ", keys, "\nstep 0.05\nplayer animation\n= ", animation));
  }
  // Death wins over the sneak key: the player lies down at full speed in a flat box 0.3 high.
  // Respawning must bring back the standing eye height.
  game.play(R"(
    keys sneak
    hp 0
    step 0.05
    player animation
    = {"frames":[162,166],"speed":30}
    player properties collisionbox
    = [-0.6,0,-0.6,0.6,0.3,0.6]
    respawn
    step 0.05
    player properties eye_height
    = 1.47
  )");
}

TEST(PlayerApi, TellsTheEngineOnlyWhatChanges) {
  Scenario game;
  const WorldObject player = game.core().objects.get_player_by_name("singleplayer");
  game.play("keys up\nstep 0.05");
  // Written behind the mod's back: it stays while the player goes on walking.
  player->set_animation({5, 5}, 1, 0);
  game.play("step 1\nplayer animation\n= {\"frames\":[5,5],\"speed\":1}");
  // Letting go of the key is a real change, so the mod's frames replace the planted ones.
  game.play("keys\nstep 0.05\nplayer animation\n= {\"frames\":[0,79],\"speed\":30}");
}

TEST(PlayerApi, AModelWithoutASpeedLeavesTheSpeedToTheEngineUntilThePlayerMoves) {
  Scenario game;
  PlayerApi& api = *game.core().globals.find<PlayerApi>("player_api");
  const WorldObject player = game.core().objects.get_player_by_name("singleplayer");
  // Frames start at 0 where x is left out, so stand covers 0 to 9. With no speed in the model the
  // mod passes none on, except that walking while sneaking gives 15, half the usual 30.
  api.register_model("plain.b3d",
                     {.animations = {{"stand", {.y = 9}}, {"walk", {.x = 10, .y = 19}}, {"lay", {.x = 20, .y = 29}}}});
  api.set_model(player, "plain.b3d");
  game.play(R"(
    player animation
    = {"frames":[0,9],"speed":null}
    keys up sneak
    step 0.05
    player animation
    = {"frames":[10,19],"speed":15}
    hp 0
    step 0.05
    player animation
    = {"frames":[20,29],"speed":null}
  )");
  api.set_animation(player, "walk", 8);
  // The same animation with another speed still counts as a change: the 8 set before gives way to
  // no speed.
  api.set_animation(player, "walk");
  game.play("player animation\n= {\"frames\":[10,19],\"speed\":null}");
}

TEST(PlayerApi, LeavesAnAttachedPlayerAloneAndUnpushed) {
  Scenario game({.server = true});
  game.play("join ann\nkeys up\njoin bob\nmove 1,0,0");
  // From here the mod leaves ann's animation alone, so she keeps the standing frames although her
  // up key is down. The punch hurts her but must not push her.
  game.core().globals.find<PlayerApi>("player_api")->player_attached["ann"] = true;
  game.play(R"(
    step 0.05
    hold default:sword_steel
    punch @ann
    as ann
    player velocity
    = [0,0,0]
    player animation frames
    = [0,79]
  )");
  EXPECT_LT(game.ask_number("player hp"), 20);
}

TEST(PlayerApi, ChangesModelsAndTextures) {
  Scenario game;
  PlayerApi& api = *game.core().globals.find<PlayerApi>("player_api");
  const WorldObject player = game.core().objects.get_player_by_name("singleplayer");
  api.register_model("giant.b3d", {.animations = {{"stand", {.y = 9}}}, .animation_speed = 30, .eye_height = 4});

  // Set before the model changes, the skin survives because the new model brings no textures. The
  // animation asked for next is unknown to that model, so standing goes on.
  api.set_texture(player, 1, "skin.png");
  api.set_model(player, "giant.b3d");
  api.set_animation(player, "sit", 5);
  game.play(R"(
    player properties eye_height
    = 4
    player properties textures
    = ["skin.png"]
    player animation
    = {"frames":[0,9],"speed":30}
  )");
  // Changing one player's texture must not write through to the registered model that others
  // share.
  EXPECT_EQ(*api.registered_models.at("character.b3d").textures, Strings{"character.png"});

  api.set_model(player, "missing.b3d");
  game.play(R"(
    step 0.1
    player properties visual
    = "upright_sprite"
    leave
  )");
  // The reference outlives the player's leaving, and using it must end in a warning, not an error.
  api.set_model(player, "giant.b3d");
  EXPECT_THAT(game.take_log(), Contains("WARNING: set_model called on offline player"));
}

}  // namespace
}  // namespace keldra
