#include "mods/snowdrift/climate.h"

namespace keldra::snowdrift {
namespace {

/// The larger, the more often there is precipitation.
constexpr double PRECOFF = -0.4;
constexpr double freezing_heat = 35;
// The line in the plane of heat and humidity below which biomes are deserts
constexpr double grad = 14.0 / 95;
constexpr double yint = 1496.0 / 95;

// The grey of the overcast sky at night and by day
constexpr int NISVAL = 39;
constexpr int DASVAL = 175;
constexpr double dawn_start = 0.1875;
constexpr double dawn_end = 0.2396;
/// Its own constant: the difference of the two rounded fractions above is not quite it.
constexpr double dawn_length = 0.0521;
constexpr int blue_tint = 16;

int overcast_grey(double timeofday) {
  const double from_midnight = timeofday >= 0.5 ? 1 - timeofday : timeofday;
  if (from_midnight <= dawn_start) return NISVAL;
  if (from_midnight >= dawn_end) return DASVAL;
  return NISVAL + clamp_to(std::floor((from_midnight - dawn_start) / dawn_length * (DASVAL - NISVAL)));
}

}  // namespace

Precipitation precipitation_in(const Climate& climate) {
  const bool is_wet_spell = climate.prec < (climate.humidity - 50) / 50 + PRECOFF;
  const bool is_desert = climate.humidity - grad * climate.heat <= yint;
  if (!is_wet_spell || is_desert) return Precipitation::none;
  return climate.heat < freezing_heat ? Precipitation::snow : Precipitation::rain;
}

Sky overcast_sky(double timeofday) {
  const int grey = overcast_grey(timeofday);
  return {.base_color = Color{.r = grey, .g = grey, .b = grey + blue_tint}, .type = "plain", .textures = Strings{}};
}

Sky clear_sky() { return {.base_color = Color{}, .type = "regular", .textures = Strings{}}; }

}  // namespace keldra::snowdrift
