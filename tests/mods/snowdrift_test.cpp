/*
 * Checks which precipitation a climate brings, how grey the sky turns, and what a player sees and
 * hears of it. The first test calls the pure functions with values on both sides of their limits.
 * The second searches the world's noise for a rainy and a snowy place, moves the player there and
 * asks for the effects sent.
 */
#include <gmock/gmock.h>

#include "mods/snowdrift/climate.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

using snowdrift::Precipitation;

TEST(Snowdrift, TheClimateDecidesWhatFalls) {
  // Heat 35 is the first that rains, as 34.9 snows. At humidity 50 the limit for `prec` lies
  // between -0.41 and -0.39, and at humidity 30 heat 100 is too dry where 90 is not.
  const std::pair<snowdrift::Climate, Precipitation> cases[] = {
      {{.heat = 35, .humidity = 100, .prec = 0.59}, Precipitation::rain},
      {{.heat = 34.9, .humidity = 50, .prec = -0.41}, Precipitation::snow},
      {{.heat = 50, .humidity = 50, .prec = -0.39}, Precipitation::none},
      {{.heat = 100, .humidity = 30, .prec = -1}, Precipitation::none},
      {{.heat = 90, .humidity = 30, .prec = -1}, Precipitation::rain},
  };
  for (const auto& [climate, falls] : cases) EXPECT_EQ(precipitation_in(climate), falls) << climate.heat;

  // 0.226575 lies 102 / 136 of the way through the dawn.
  for (const auto& [time, grey] :
       {std::pair{0.1, 39}, {0.2, 71}, {0.226575, 141}, {0.2396, 175}, {0.5, 175}, {0.8, 71}}) {
    // From 39 to 175 are 136 steps, so 102 of them give 141. 0.2 and 0.8 lie equally far from
    // midday and share 71.
    EXPECT_EQ(*snowdrift::overcast_sky(time).base_color, (Color{.r = grey, .g = grey, .b = grey + 16})) << time;
  }
}

/// A place so humid that something falls there nearly all the time.
Vector find_wet_place(const Mapgen& mapgen, bool freezing) {
  const auto noise = [&](int seed) {
    return mapgen.get_perlin({.offset = 50, .scale = 50, .spread = Vector::all(1000), .seed = seed, .persist = 0.5});
  };
  const auto heat = noise(5349);
  const auto humidity = noise(842);
  for (double x = 0; x < 30000; x += 100) {
    for (double z = 0; z < 30000; z += 100) {
      // Comparing with `freezing` lets one search find either side of the 35 degree limit.
      if (humidity->get_2d({x, z}) > 105 && (heat->get_2d({x, z}) < 35) == freezing) return {x, 0, z};
    }
  }
  fail("This world has no such place");
}

TEST(Snowdrift, FallsUnderTheOpenSkyAboveTheWater) {
  Scenario game;
  const WorldObject player = game.core().objects.get_player_by_name("singleplayer");
  const auto effects_at = [&](Vector pos, std::string_view member) {
    player->set_pos(pos);
    game.play("step 0.5 0.5");
    return game.ask(concat("effects ", member));
  };
  const Vector rainy = find_wet_place(game.core().mapgen, /*freezing=*/false);
  const Vector snowy = find_wet_place(game.core().mapgen, /*freezing=*/true);

  EXPECT_EQ(effects_at(rainy, "sounds 1 name"), "snowdrift_rain");
  // The rain sound started in the step before and is not sent again while it lasts.
  EXPECT_EQ(effects_at(rainy, "sounds"), "[]");
  EXPECT_EQ(effects_at(rainy.below(3), "particles 128 texture"), "snowdrift_raindrop.png");
  // Each update sends one player 128 drops at most, for that player's eyes alone.
  EXPECT_EQ(effects_at(rainy, "particles 129"), "null");
  EXPECT_EQ(effects_at(rainy, "particles 128 playername"), "singleplayer");
  EXPECT_EQ(effects_at(rainy.below(3.5), "particles"), "[]");
  // Going too deep ended the sound, so it starts anew.
  EXPECT_EQ(effects_at(rainy, "sounds 1 name"), "snowdrift_rain");

  EXPECT_EQ(effects_at(snowy, "particles 32 expirationtime"), "6.5");
  game.core().map.set_node(snowy.above(5), {"default:stone"});
  EXPECT_EQ(effects_at(snowy, "particles"), "[]");
  game.play("step 30 0.5\nplayer sky type\n= \"plain\"");
}

}  // namespace
}  // namespace keldra
