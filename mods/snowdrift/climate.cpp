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
constexpr int blue_tint = 16;

int overcast_grey(double timeofday) {
  const double from_midnight = timeofday >= 0.5 ? 1 - timeofday : timeofday;
  const double daylight = std::clamp((from_midnight - dawn_start) / (dawn_end - dawn_start), 0.0, 1.0);
  return NISVAL + clamp_to(daylight * (DASVAL - NISVAL));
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
