/*
 * Handles what players do to a cart, what it saves, and its rolling sound. A punch does not move
 * the cart at once: push() stores a velocity and sets `punched`, and the next on_step lets
 * rail_on_step apply it before rail_sound looks at the speed. `driver` ties the right-click, punch
 * and detach handlers together.
 */
#include "mods/carts/cart.h"

#include "builtin/common/serialize.h"
#include "builtin/game/item/using.h"
#include "builtin/game/item_entity.h"

namespace keldra::carts {
namespace {

constexpr double full_push_speed = 2;
constexpr double collecting_radius = 1;
constexpr double sound_interval = 1;
/// The old sound overlaps the new one by this much.
constexpr double sound_overlap = 0.2;

/// From 0 to 1: how much of the tool's interval the puncher has waited.
double strength_of(const Punch& punch) {
  // No tool, or an interval of 0, counts as an interval of 1, so the division is by a positive
  // number. With an interval of 0.5, a punch after 0.25 gives 0.5.
  const double given = punch.tool_capabilities ? *punch.tool_capabilities->full_punch_interval : 0;
  const double interval = given > 0 ? given : 1;
  return std::min(punch.time_from_last_punch, interval) / interval;
}

}  // namespace

void Cart::on_activate(std::string_view staticdata, double /*dtime_s*/) {
  object->set_armor_groups({{"immortal", 1}});
  // A new cart has no serialized table to read and keeps the default direction and no rail type.
  if (!staticdata.starts_with("return")) return;
  const Document stored = deserialize(staticdata, true);
  if (const double* type = stored.value["railtype"].number()) railtype = clamp_to(*type);
  if (const Value& dir = stored.value["old_dir"]; dir.table()) {
    // Going through velocity_to_dir makes a proper direction of whatever numbers were stored.
    old_dir = velocity_to_dir({dir["x"].number_or(0), dir["y"].number_or(0), dir["z"].number_or(0)});
  }
}

std::string Cart::get_staticdata() const {
  Arena arena;
  Table& record = arena.new_table();
  record.set("railtype", to_value(arena, railtype));
  record.set("old_dir", to_value(arena, old_dir));
  return serialize(record);
}

void Cart::on_rightclick(WorldObject clicker) {
  if (!clicker->is_player()) return;
  if (clicker == driver) {
    // `driver` is not cleared here; on_detach_child does that.
    carts_.manage_attachment(clicker, {});
  } else if (!driver) {
    carts_.manage_attachment(clicker, object);
    driver = clicker;
  }
}

void Cart::on_detach_child(WorldObject child) {
  // `driver` is emptied before the call, so a further detach event for the same player no longer
  // matches.
  if (child == driver) carts_.manage_attachment(std::exchange(driver, {}), {});
}

void Cart::on_punch(const Punch& punch) {
  const Vector current = object->get_velocity();
  // A cart at rest may have other rails under it than before, so its type is read again. A moving
  // cart keeps the type it has.
  if (!railtype || current == Vector::zero()) railtype = railtype_at(core_, object->get_pos());

  const WorldObject player = punch.puncher;
  if (!player->is_player()) return push(old_dir, full_push_speed, /*sets_direction=*/false);
  if (player->get_player_control().sneak) return pick_up(player);
  // Carts run along x or z, so the sum of the two is the horizontal speed. With punch_speed_max at
  // -1 even a standing cart exceeds the limit.
  if (player == driver && std::abs(current.x + current.z) > carts_.punch_speed_max) return;

  const Vector look = player->get_look_dir();
  push(velocity_to_dir({look.x, 0, look.z}), full_push_speed * strength_of(punch), /*sets_direction=*/true);
}

void Cart::push(Vector towards, double speed, bool sets_direction) {
  const Vector dir = Track(core_, railtype).get_rail_direction(object->get_pos(), towards).dir;
  if (dir == Vector::zero()) return;
  velocity = dir * speed;
  punched = true;
  if (sets_direction) old_dir = dir;
}

void Cart::pick_up(WorldObject player) {
  if (sound_handle_) core_.effects.sound_stop(*sound_handle_);
  // The driver is still attached at this point and is let go only after the cart is back at its
  // last node.
  if (driver && old_pos) object->set_pos(*old_pos);
  carts_.manage_attachment(driver, {});
  for (const WorldObject item : attached_items) item->set_detach();
  give_back(core_, player, cart_name, object->get_pos());
  object->remove();
}

void Cart::collect_items(Vector pos) {
  std::erase_if(attached_items, std::logical_not());
  for (const WorldObject nearby : core_.objects.get_objects_inside_radius(pos, collecting_radius)) {
    auto* item = nearby.as<DroppedItem>();
    if (!item || !item->physical_state) continue;
    item->disable_physics();
    nearby->set_attach({.parent = object});
    attached_items.push_back(nearby);
  }
}

void Cart::on_step(double dtime, const MoveResult* /*moveresult*/) {
  rail_on_step(dtime);
  rail_sound(dtime);
}

void Cart::rail_sound(double dtime) {
  // The timer starts unset, so a new cart waits one interval before its first sound.
  if (!sound_ttl_ || *sound_ttl_ > 0) {
    sound_ttl_ = sound_ttl_ ? *sound_ttl_ - dtime : sound_interval;
    return;
  }
  sound_ttl_ = sound_interval;
  if (const auto old = std::exchange(sound_handle_, std::nullopt)) {
    // The callback holds the effects and the handle, not the cart, which may be removed before it
    // runs.
    core_.after(sound_overlap, [&effects = core_.effects, handle = *old] { effects.sound_stop(handle); });
  }
  if (const double speed = object->get_velocity().length(); speed > 0) {
    // The gain follows the speed at each restart: with a maximum of 7, speed 7 gives 0.5 and 3.5
    // gives 0.25.
    sound_handle_ = core_.effects.sound_play_kept(
        "carts_cart_moving", {.object = object, .gain = speed / carts_.speed_max / 2, .loop = true});
  }
}

}  // namespace keldra::carts
