/*
 * Every three seconds, each connected player's looping sound is stopped and, if flames are near,
 * started again with a position and gain that fit them. Handles are kept by player name, so that
 * the next update or the player's leaving can end the loop.
 */
#include "mods/fire/flame_sound.h"

#include "mods/fire/flames.h"

namespace keldra::fire {
namespace {

constexpr double search_radius = 8;
constexpr double cycle_seconds = 3;

// Needs at least one position. It is the middle of the extremes, not an average: flames at x 2, 2
// and 10 give 6.
Vector centre_of_bounds(const std::vector<Vector>& positions) {
  Area bounds{positions.front(), positions.front()};
  for (const Vector pos : positions) bounds = {sort(bounds.minp, pos).minp, sort(bounds.maxp, pos).maxp};
  return (bounds.minp + bounds.maxp) / 2;
}

}  // namespace

FlameSound::FlameSound(Core& core) : core_(core) {
  core.register_globalstep([this](double dtime) { on_step(dtime); });
  core.register_on_leaveplayer([this](WorldObject player) { stop_sound(player); });
}

void FlameSound::on_step(double dtime) {
  elapsed_ += dtime;
  if (elapsed_ < cycle_seconds) return;
  // Time beyond the cycle is dropped, so one long step causes one update and not several.
  elapsed_ = 0;
  for (const WorldObject player : core_.objects.get_connected_players()) update_player_sound(player);
}

void FlameSound::update_player_sound(WorldObject player) {
  const auto flames =
      core_.map.find_nodes_in_area(Area::around(player->get_pos(), search_radius), {basic_flame, permanent_flame});
  stop_sound(player);
  if (flames.empty()) return;

  const std::string& name = player->get_player_name();
  // One flame gives 0.0675, eight give 0.12, and from sixteen on the gain stays at 0.18.
  const double gain = std::min(0.06 * (1 + 0.125 * static_cast<double>(flames.size())), 0.18);
  handles_[name] = core_.effects.sound_play_kept(
      "fire_fire",
      {.pos = centre_of_bounds(flames), .to_player = name, .gain = gain, .max_hear_distance = 32, .loop = true});
}

void FlameSound::stop_sound(WorldObject player) {
  // Extracting forgets the handle as well, so no sound is stopped twice.
  if (const auto playing = handles_.extract(player->get_player_name())) core_.effects.sound_stop(playing.mapped());
}

}  // namespace keldra::fire
