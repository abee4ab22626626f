/*
 * Steers a cart along the rails, with one decision per node. rail_on_step collects position,
 * velocity and direction in a Motion, passes it through correct_path, then stop or roll, then
 * limit_speed, and show hands the result to the engine. Between decisions it returns early and the
 * engine carries the cart on. The helpers compare with old_pos and old_dir, so the new values are
 * stored only after they have run.
 */
#include <numbers>

#include "mods/carts/cart.h"

namespace keldra::carts {
namespace {

constexpr double slope_pull = 4;
constexpr double rolling_resistance = 0.4;
constexpr double handbrake = 3;

// Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3.
double round_half_up(double value) { return std::floor(value + 0.5); }

// Quarter turns: +z is 0, -x is half of pi, -z is pi and +x is one and a half pi.
double yaw_of(Vector dir) {
  if (dir.x != 0) return (dir.x < 0 ? 0.5 : 1.5) * std::numbers::pi;
  return dir.z < 0 ? std::numbers::pi : 0;
}

/// The model's frame for level rail, downhill and uphill.
double frame_of(Vector dir) {
  if (dir.y == 0) return 0;
  return dir.y < 0 ? 1 : 2;
}

}  // namespace

void Cart::rail_on_step(double dtime) {
  Motion motion{.pos = object->get_pos(), .velocity = object->get_velocity()};
  if (punched) {
    motion.velocity += velocity;
    object->set_velocity(motion.velocity);
    old_dir.y = 0;
  } else if (motion.velocity == Vector::zero()) {
    return;
  }

  motion.dir = velocity_to_dir(motion.velocity);
  const bool on_course = old_pos && motion.dir == old_dir;
  // Same direction, same node and no punch: the last decision still holds.
  if (on_course && !punched && motion.pos.round() == *old_pos) return;

  const Track track(core_, railtype, driver ? std::optional(driver->get_player_control()) : std::nullopt);
  if (on_course) correct_path(motion, track, dtime);
  // Friction or a brake has turned the velocity round. Only on a climb does a cart roll back.
  const bool is_reversal = old_pos && !on_course && old_dir.y != 1 && !punched;

  const Way way = track.get_rail_direction(motion.pos, motion.dir, old_switch);
  motion.dir = way.dir;
  motion.turned = way.dir != old_dir;
  if (is_reversal || way.dir == Vector::zero()) {
    stop(motion, track, is_reversal);
  } else {
    roll(motion);
  }
  limit_speed(motion);

  // Taken from the corrected position, so the next step compares with the node where the cart was
  // put.
  old_pos = motion.pos.round();
  old_dir = motion.dir;
  old_switch = way.chosen;
  // Clearing the flag here makes each push count once. Dropped items are picked up only on such a
  // step.
  if (std::exchange(punched, false)) {
    collect_items(motion.pos);
    motion.velocity_changed = true;
  }
  show(motion);
  if (const RailParams* rail = rail_at(motion.pos); rail && rail->on_step) rail->on_step(*this, dtime);
}

/// Catches up with a bend that the cart has run past since the last step.
void Cart::correct_path(Motion& motion, const Track& track, double dtime) const {
  // Distance is v * t + a * t * t / 2. At speed 7 without acceleration, 0.5 s gives 3.5; with one
  // node to spare that is 4.5, which path_distance_max cuts to 3.
  const double distance = dtime * (motion.velocity.length() + 0.5 * dtime * object->get_acceleration().length());
  const int nodes = std::min(clamp_to(distance + 1), carts_.path_distance_max);
  // Dereferencing old_pos relies on the caller, which comes here only when it is set. No course
  // means that the cart is where the rails lead, and nothing changes.
  if (const auto course = track.pathfinder(motion.pos, {*old_pos, old_dir}, nodes, old_switch)) {
    motion.pos = course->pos;
    motion.dir = course->dir;
    motion.pos_changed = true;
  }
}

void Cart::stop(Motion& motion, const Track& track, bool is_reversal) const {
  // Keeping the old direction stops the model from turning round as the cart halts.
  motion.dir = old_dir;
  motion.velocity = {};
  motion.pos_changed = motion.velocity_changed = true;
  if (old_pos && !track.is_rail(motion.pos)) {
    motion.pos = *old_pos;
  } else if (is_reversal) {
    motion.pos.y = round_half_up(motion.pos.y);
  } else {
    // The way ends here: the cart settles level in the middle of the node.
    motion.pos = motion.pos.round();
    motion.turned = false;
    motion.dir.y = 0;
  }
}

void Cart::roll(Motion& motion) const {
  const Vector before = motion.pos;
  const bool slope_changed = motion.dir.y != old_dir.y;
  if (motion.turned) {
    // A turn keeps the horizontal speed: (3, 0, 0) turned towards -z becomes (0, 0, -3).
    motion.velocity = motion.dir * std::abs(motion.velocity.x + motion.velocity.z);
    motion.velocity_changed = true;
  }
  if (slope_changed) motion.pos = motion.pos.round();
  // Only the axis across the rail is rounded, which centres the cart without holding it back along
  // the way.
  if (motion.dir.z != 0) motion.pos.x = round_half_up(motion.pos.x);
  if (motion.dir.x != 0) motion.pos.z = round_half_up(motion.pos.z);
  motion.pos_changed |= slope_changed || motion.pos != before;

  const RailParams* rail = rail_at(motion.pos);
  const double friction = driver->get_player_control().down ? handbrake : rolling_resistance;
  // A rail's own acceleration replaces friction, while the slope adds to either. With rolling
  // resistance a climb gives -4 - 0.4 = -4.4 and a descent 4 - 0.4 = 3.6; a rail with 5 still
  // gives 1 uphill.
  motion.acceleration = -slope_pull * motion.dir.y + (rail && rail->acceleration != 0 ? rail->acceleration : -friction);
}

void Cart::limit_speed(Motion& motion) const {
  // The length includes the vertical part, so (7, 7, 0) counts as about 9.9 and is scaled to about
  // 4.95 on both axes.
  const double speed = motion.velocity.length();
  if (speed > carts_.speed_max) {
    motion.velocity = motion.velocity * (carts_.speed_max / speed);
    motion.velocity_changed = true;
  }
  // At the limit only braking remains.
  if (speed >= carts_.speed_max) motion.acceleration = std::min(motion.acceleration, 0.0);
}

void Cart::show(const Motion& motion) {
  // Sent before the early return, since friction and slope matter even when position and velocity
  // need no correction.
  object->set_acceleration(motion.dir * motion.acceleration);
  if (!motion.pos_changed && !motion.velocity_changed) return;

  object->set_yaw(yaw_of(motion.dir));
  object->set_animation({frame_of(motion.dir), frame_of(motion.dir)}, 1, 0);
  if (motion.velocity_changed) object->set_velocity(motion.velocity);
  if (!motion.pos_changed) return;
  if (motion.turned) {
    object->set_pos(motion.pos);
  } else {
    object->move_to(motion.pos);
  }
}

const RailParams* Cart::rail_at(Vector pos) const { return find_in(carts_.railparams, core_.map.get_node(pos).name); }

}  // namespace keldra::carts
