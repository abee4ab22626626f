/*
 * Drives clouds and shadows from four noises sampled along real time. The constructor either does
 * nothing, sets one fixed shadow strength for joining players, or starts a cycle that calls
 * update_clouds. Each update samples the noises once for all players, then scales density and
 * thickness by the humidity where each player stands.
 */
#include "mods/weather/weather.h"

#include "builtin/game/cycles.h"

namespace keldra::weather {
namespace {

// In seconds
constexpr double TSCALE = 600;
constexpr double CYCLE = 8;
constexpr int max_time_offset = 300000;

constexpr double average_humidity = 50;
constexpr double max_cloud_speed = 4;
constexpr double clear_sky_shadows = 0.7;
constexpr double fixed_shadows = 0.33;

/// A noise of time that ranges from `low` to 1.
NoiseParams time_noise(double low, int seed) {
  // Centres the noise between `low` and 1 and scales it by half that distance: 0 gives 0.5 ± 0.5,
  // and -1 gives 0 ± 1, so that the wind can blow either way.
  return {.offset = (1 + low) / 2,
          .scale = (1 - low) / 2,
          .spread = Vector::all(TSCALE),
          .seed = seed,
          .octaves = 1,
          .persist = 0};
}

// Humidity 50 gives 0.8 and 0 gives 0.25, while 100 would give 1.35 and is cut to 1.
double max_density(double humidity) { return std::clamp(0.8 + (humidity - 50) / 50 * 0.55, 0.2, 1.0); }
double max_thickness(double humidity) { return std::clamp(32 * humidity / 100, 8.0, 32.0); }

void set_shadows(WorldObject player, double intensity) { player->set_lighting({.shadows = {.intensity = intensity}}); }

}  // namespace

Weather::Weather(Core& core)
    : core_(core),
      density_(core.mapgen, time_noise(0, 813)),
      thickness_(core.mapgen, time_noise(0, 96)),
      speed_x_(core.mapgen, time_noise(-1, 911923)),
      speed_z_(core.mapgen, time_noise(-1, 5728)) {
  if (!core.settings.get_bool("enable_weather", true)) return;
  if (const auto generator = core.mapgen.get_mapgen_setting("mg_name");
      generator == "v6" || generator == "singlenode") {
    core.register_on_joinplayer([](WorldObject player) { set_shadows(player, fixed_shadows); });
    return;
  }

  // Each start sees another stretch of the same weather.
  epoch_ = core.clock.time() + core.random.next(0, max_time_offset);
  // The epoch must be set by now, since update_clouds measures time from it.
  run_in_cycle(core, {.interval = CYCLE, .first_delay = 0}, [this] { update_clouds(); });
  core.register_on_joinplayer([this] { update_clouds(); });
}

void Weather::update_clouds() {
  // Time is the only coordinate that moves. It starts at or below zero, because the epoch lies up
  // to the random offset ahead of the clock.
  const Vector2 now{.x = static_cast<double>(core_.clock.time() - epoch_)};
  const double n_density = density_.get_2d(now);
  const double n_thickness = thickness_.get_2d(now);
  const CloudSpeed speed{.x = speed_x_.get_2d(now) * max_cloud_speed, .z = speed_z_.get_2d(now) * max_cloud_speed};

  for (const WorldObject player : core_.objects.get_connected_players()) {
    const double humidity = core_.mapgen.get_humidity(player->get_pos()).value_or(average_humidity);
    const double density = max_density(humidity) * n_density;
    // The floor of 2 keeps a thin layer when the noise is near zero: at humidity 50, 16 * 0.05
    // rounds down to 0 and becomes 2.
    const double thickness = std::max(2.0, std::floor(max_thickness(humidity) * n_thickness));
    player->set_clouds({.density = density, .thickness = thickness, .speed = speed});
    // Denser clouds weaken the shadows: density 0.4 leaves 0.7 * 0.6 = 0.42, and density 1 leaves
    // none.
    set_shadows(player, clear_sky_shadows * (1 - density));
  }
}

}  // namespace keldra::weather
