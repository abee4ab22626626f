/*
 * Moves a boat by keeping one signed speed along its heading and turning it into the object's
 * velocity. Each step reads back the horizontal velocity, lets the driver's keys change speed and
 * yaw, takes off drag, and last lets the water or ground under the boat set its height and
 * vertical acceleration. Boarding attaches a player and records the driver; leaving goes through
 * detaching, and on_detach_child is where the driver and cruise mode are cleared.
 */
#include "mods/boats/boat.h"

#include "builtin/game/item/using.h"
#include "builtin/game/item_s.h"

namespace keldra::boats {
namespace {

const Name water_group = "water";

constexpr double rowing_acceleration = 2;
constexpr double turning_speed = 0.9;
// Together these match the rowing at a speed of 5.
constexpr double constant_drag = 0.01;
constexpr double square_drag = 0.0796;

// Vertical accelerations
constexpr double in_the_air = -9.8;
constexpr double on_land = 1;
constexpr double while_sinking = 20;
constexpr double while_rising = 5;
constexpr double top_rising_speed = 5;

constexpr double animation_speed = 30;

// Lift is 20 while sinking but 5 while rising, so a plunge is halted quickly and the ascent stays
// gentle, until a speed of 5 is reached and nothing more is added.
double lift_under_water(double vertical_speed) {
  if (vertical_speed >= top_rising_speed) return 0;
  return vertical_speed < 0 ? while_sinking : while_rising;
}

}  // namespace

bool is_water(const Core& core, Vector pos) {
  return core.get_item_group(core.map.get_node(pos).name, water_group) != 0;
}

void Boat::on_activate(std::string_view staticdata, double /*dtime_s*/) {
  object->set_armor_groups({{"immortal", 1}});
  v = to_finite_number(staticdata).value_or(0);
}

void Boat::on_rightclick(WorldObject clicker) {
  if (!clicker->is_player()) return;
  if (clicker == driver) {
    get_off(clicker);
  } else if (!driver) {
    board(clicker);
  }
}

void Boat::board(WorldObject player) {
  players_.attach(player, {.parent = object, .position = {0.5, 1, -3}});
  driver = player;
  player->set_look_horizontal(object->get_yaw());
  core_.after(0.2, [&players = players_, player, boat = object] {
    // Not for a rider who got off meanwhile, who would be shown sitting on whatever holds them next.
    if (player->get_attach() == boat) players.set_animation(player, "sit", animation_speed);
  });
}

void Boat::get_off(WorldObject player) {
  player->set_detach();
  players_.set_animation(player, "stand", animation_speed);
  core_.after(0.1, [player, pos = player->get_pos()] { player->set_pos(pos.above(0.2)); });
}

void Boat::on_detach_child(WorldObject child) {
  if (child != driver) return;
  players_.release(child);
  driver = {};
  auto_ = false;
}

void Boat::on_punch(const Punch& punch) {
  if (!punch.puncher->is_player() || removed) return;
  if (punch.puncher == driver) punch.puncher->set_detach();
  // Detaching empties driver through on_detach_child, so this turns away a punch while somebody
  // else is aboard.
  if (driver) return;

  // Set before the delayed removal, or a second punch in between would hand out another boat.
  removed = true;
  give_back(core_, punch.puncher, boat_name, object->get_pos());
  // A little later, so that clients have the rider off first.
  core_.after(0.1, [boat = object] { boat->remove(); });
}

void Boat::on_step(double dtime, const MoveResult* /*moveresult*/) {
  const Vector velocity = object->get_velocity();
  // The velocity gives only a size, so the direction comes from the old v: 3 along x and 4 along z
  // with v negative make -5.
  v = math::hypot(velocity.x, velocity.z) * math::sign(v);
  if (driver) {
    const PlayerControl keys = driver->get_player_control();
    row(keys, dtime);
    steer(keys, dtime);
  } else if (v == 0 && velocity == Vector::zero()) {
    return object->set_pos(object->get_pos());  // so that clients stop moving it too
  }
  apply_drag(dtime);
  float_or_fall();
}

void Boat::row(const PlayerControl& keys, double dtime) {
  if (keys.up && keys.down) {
    set_cruise_mode(true);
  } else if (keys.down) {
    v -= rowing_acceleration * dtime;
    set_cruise_mode(false);
  } else if (keys.up || auto_) {
    v += rowing_acceleration * dtime;
  }
}

void Boat::steer(const PlayerControl& keys, double dtime) {
  if (!keys.left && !keys.right) return;
  const bool backwards = v < -0.001;
  // Astern the keys swap: left gives +1 going forwards and -1 going backwards.
  object->set_yaw(object->get_yaw() + (keys.left != backwards ? 1 : -1) * turning_speed * dtime);
}

void Boat::set_cruise_mode(bool on) {
  // Keys are read every step, so the message goes out only when the mode changes.
  if (std::exchange(auto_, on) == on) return;
  core_.server.chat_send_player(driver->get_player_name(), S(on ? "Boat cruise mode on" : "Boat cruise mode off"));
}

void Boat::apply_drag(double dtime) {
  const double drag = dtime * math::sign(v) * (constant_drag + square_drag * v * v);
  // Drag that would outweigh the speed stops the boat instead of reversing it. At v = 5 and a step
  // of 0.1 it is 0.2, just what rowing adds.
  v = std::abs(v) <= std::abs(drag) ? 0 : v - drag;
}

void Boat::float_or_fall() {
  Vector pos = object->get_pos();
  double rising = object->get_velocity().y;
  double lift = 0;
  if (!is_water(core_, pos.below(0.5))) {
    const NodeDef* below = core_.registered_nodes[core_.map.get_node(pos.below(0.5)).name];
    const bool aground = !below || below->walkable;
    if (aground) v = 0;
    lift = aground ? on_land : in_the_air;
  } else if (is_water(core_, pos.above(0.5))) {
    lift = lift_under_water(rising);
    rising = std::min(rising, top_rising_speed);
  } else if (std::abs(rising) < 1) {
    // Settles on the boundary between nodes, where the water surface is: 8.7 and 8.3 both become
    // 8.5.
    pos.y = std::floor(pos.y) + 0.5;
    rising = 0;
  }
  object->set_pos(pos);
  object->set_velocity((yaw_to_dir(object->get_yaw()) * v).above(rising));
  object->set_acceleration({0, lift, 0});
}

}  // namespace keldra::boats
