/*
 * Turns the damage of a punch into velocity added to the punched player. The callback works out
 * the direction and asks the hook in `core` for the strength, so a formula set there in place of
 * the default is used too.
 */
#include "builtin/game/knockback.h"

#include "builtin/game/core.h"

namespace keldra {
namespace {

constexpr double top_speed = 8;
/// Makes a damage of 4 push at 4.
constexpr double steepness = -0.17328;
constexpr double close_range = 2;
constexpr double long_range = 4;
constexpr double weakest_push = 1;

double calculate_knockback(WorldObject player, const Punch& /*punch*/, double distance, int damage) {
  if (damage == 0 || player->get_armor_groups().contains("immortal")) return 0;
  // Climbs towards `top_speed` without passing it: a damage of 8 gives 8 - 8 * 0.25 = 6.
  const double speed = top_speed - top_speed * std::exp(steepness * damage);
  if (distance < close_range) return speed * 1.1;
  return distance > long_range ? speed * 0.9 : speed;
}

void knock_back(const Core& core, WorldObject player, Punch punch, int damage) {
  if (player->get_hp() == 0 || !punch.puncher) return;

  // The engine's direction includes the eye offset of only one of the two.
  const Vector apart = player->get_pos() - punch.puncher->get_pos();
  punch.dir = apart.normalize();
  const Vector push = punch.dir * core.calculate_knockback(player, punch, apart.length(), damage);
  // Compares the largest component, not the length: {0.9, 0, 0.9} is dropped although it is about
  // 1.27 long.
  if (std::max({std::abs(push.x), std::abs(push.y), std::abs(push.z)}) >= weakest_push) player->add_velocity(push);
}

}  // namespace

void load_knockback(Core& core) {
  core.calculate_knockback.set(calculate_knockback);
  core.register_on_punchplayer(std::bind_front(knock_back, std::cref(core)));
}

}  // namespace keldra
