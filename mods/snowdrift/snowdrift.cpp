/*
 * Runs the weather for each connected player. Global steps feed a timer, and once it reaches half
 * a second every player is updated from the climate at their head. That climate joins two noises
 * over the ground, heat and humidity, with one over time, and it decides the sky, the particles
 * and the sound. Particles are sent anew at each update and expire by themselves. The rain sound
 * loops until it is stopped, so its handles are kept by player name, and every path through an
 * update either starts or stops it.
 */
#include "mods/snowdrift/snowdrift.h"

namespace keldra::snowdrift {
namespace {

/// The water level, at which particles vanish.
constexpr double YLIMIT = 1;
/// In minutes: how slowly precipitation comes and goes.
constexpr double PRECSPR = 6;
/// Seconds between updates.
constexpr double GSCYCLE = 0.5;
constexpr int FLAKES = 32;
constexpr int DROPS = 128;
constexpr double RAINGAIN = 0.2;
constexpr bool COLLIDE = false;

// At two updates a second or fewer, a player's sky is sent about every five seconds on average, so
// it can lag behind the particles.
constexpr double sky_update_chance = 0.1;
constexpr double noon = 0.5;
constexpr int open_sky_light = 15;
constexpr int flake_textures = 12;

/// How one kind of particle comes down around a player's head.
struct Fall {
  double height = 0;
  int radius = 0;
  double speed = 0;
  double max_seconds = 0;

  // The lowest flake starts at y = 11 and falls (11 - 1) / 2 = 5 seconds; from y = 40 the 19.5
  // seconds are cut to 9.
  double seconds_from(double y) const { return std::min((y - YLIMIT) / speed, max_seconds); }
};

constexpr Fall snow{.height = 12, .radius = 24, .speed = 2, .max_seconds = 9};
constexpr Fall rain{.height = 10, .radius = 12, .speed = 10, .max_seconds = 1.8};

/// These must be the map generator's own, or the weather will not match the biomes.
NoiseParams biome_noise(int seed) {
  return {.offset = 50, .scale = 50, .spread = Vector::all(1000), .seed = seed, .octaves = 3, .persist = 0.5};
}

Particle particle_for(const std::string& name) {
  return {.size = 2.8, .collisiondetection = COLLIDE, .collision_removal = true, .playername = name};
}

}  // namespace

Snowdrift::Snowdrift(Core& core)
    : core_(core),
      prec_(core.mapgen, {.spread = Vector::all(PRECSPR), .seed = 813, .octaves = 1, .persist = 0}),
      heat_(core.mapgen, biome_noise(5349)),
      humidity_(core.mapgen, biome_noise(842)) {
  core.register_globalstep([this](double dtime) { step(dtime); });
  // A handle left behind would keep the sound from starting when the player joins again.
  core.register_on_leaveplayer([this](WorldObject player) { stop_rain_sound(player->get_player_name()); });
}

void Snowdrift::step(double dtime) {
  timer_ += dtime;
  if (timer_ < GSCYCLE) return;
  // Dropping the excess makes a long step cause one update, not a burst of them.
  timer_ = 0;
  for (const WorldObject player : core_.objects.get_connected_players()) update(player);
}

void Snowdrift::update(WorldObject player) {
  const std::string& name = player->get_player_name();
  // High enough to be above the water for a player who swims.
  const Vector head = player->get_pos().floor().above(2);
  // Nothing further down runs for a player this deep, so the loop has to be stopped here; the sky
  // stays as last sent.
  if (head.y < YLIMIT - 2) return stop_rain_sound(name);

  const Precipitation precipitation = precipitation_in(climate_at(head));
  const bool is_dry = precipitation == Precipitation::none;
  if (core_.random.fraction() < sky_update_chance) {
    player->set_sky(is_dry ? clear_sky() : overcast_sky(core_.server.get_timeofday()));
  }

  // Light as at noon makes the test independent of the hour. Under a roof it is below 15, which
  // ends particles and sound but not the overcast sky.
  if (is_dry || core_.map.get_node_light(head, noon) != open_sky_light) {
    stop_rain_sound(name);
  } else if (precipitation == Precipitation::snow) {
    stop_rain_sound(name);
    let_it_snow(name, head);
  } else {
    let_it_rain(name, head);
    start_rain_sound(name);
  }
}

Climate Snowdrift::climate_at(Vector pos) {
  // Time is the only varying coordinate of `prec`, so all players share its value at a given
  // moment and differ by heat and humidity.
  const double minutes = core_.clock.cpu_time() / 60;
  return {.heat = heat_.get_2d({pos.x, pos.z}),
          .humidity = humidity_.get_2d({pos.x, pos.z}),
          .prec = prec_.get_2d({minutes, 0})};
}

void Snowdrift::let_it_snow(const std::string& name, Vector head) {
  const auto drift = [this] { return core_.random.next(-20, 20) / 100.0; };
  Particle flake = particle_for(name);
  for (int count = 0; count < FLAKES; ++count) {
    flake.pos = scatter(head, snow.radius).above(snow.height);
    flake.velocity = {drift(), -snow.speed, drift()};
    flake.expirationtime = snow.seconds_from(flake.pos.y);
    flake.texture = fmt::format("snowdrift_snowflake{}.png", core_.random.next(1, flake_textures));
    core_.effects.add_particle(flake);
  }
}

void Snowdrift::let_it_rain(const std::string& name, Vector head) {
  Particle drop = particle_for(name);
  drop.velocity = {.y = -rain.speed};
  drop.vertical = true;
  drop.texture = "snowdrift_raindrop.png";
  for (int count = 0; count < DROPS; ++count) {
    // Up to 4 nodes of extra height spread the arrival over 0.4 seconds, so the drops of one
    // update do not land as a sheet.
    const double stagger = core_.random.next(0, 40) / 10.0;
    drop.pos = scatter(head, rain.radius).above(rain.height + stagger);
    drop.expirationtime = rain.seconds_from(drop.pos.y);
    core_.effects.add_particle(drop);
  }
}

Vector Snowdrift::scatter(Vector centre, int radius) {
  // Drawn separately for x and z, so the positions fill a square and not a disc.
  const auto aside = [&] { return static_cast<double>(core_.random.next(-radius, radius)); };
  return centre + Vector{aside(), 0, aside()};
}

void Snowdrift::start_rain_sound(const std::string& name) {
  // Each update in the rain comes through here; a second loop would overwrite the handle of the
  // first, which could then not be stopped.
  if (handles_.contains(name)) return;
  handles_[name] = core_.effects.sound_play_kept("snowdrift_rain", {.to_player = name, .gain = RAINGAIN, .loop = true});
}

void Snowdrift::stop_rain_sound(const std::string& name) {
  if (const auto playing = handles_.extract(name)) core_.effects.sound_stop(playing.mapped());
}

}  // namespace keldra::snowdrift
