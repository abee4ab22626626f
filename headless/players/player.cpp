/*
 * Implements an online player: saving and loading, the hold on the map around them, where they
 * look, and health, breath and display state. Changes to health, breath, properties and HUD flags
 * are stored first and then reported to the game, whose callbacks may call back into the player.
 * Entering the world registers the player and takes hold of the surrounding blocks, and leaving
 * undoes both.
 */
#include "headless/players/player.h"

#include <numbers>

#include "headless/objects/object_table.h"

namespace keldra::headless {
namespace {

constexpr int main_size = 32;
/// In blocks.
constexpr int load_radius = 2;
constexpr double full_turn = 2 * std::numbers::pi;

ObjectProperties player_properties() {
  constexpr Box body{-0.3, 0, -0.3, 0.3, 1.77, 0.3};
  return {.hp_max = 20,
          .breath_max = 10,
          .collisionbox = body,
          .selectionbox = body,
          .visual = "upright_sprite",
          .visual_size = VisualSize{.x = 1, .y = 2},
          .textures = {"player.png", "player_back.png"},
          .stepheight = 0.6};
}

}  // namespace

// The base is built first, so the breath can start from the properties it was given, here 10.
Player::Player(const Parts& parts, std::string_view name, Vector pos)
    : ActiveObject(parts.table, pos, player_properties()),
      parts_(parts),
      name_(name),
      inventory_(&parts.items),
      breath_(get_properties().breath_max) {
  inventory_.set_size(main_list, main_size);
  inventory_.set_size(craft_list, craft_width * craft_width);
  inventory_.set_size(preview_list, 1);
}

// Reads the fields in the order of write. Health and breath are set directly, so loading fires no
// callbacks, and the saved lists replace those that the constructor made.
std::unique_ptr<Player> Player::read(const Parts& parts, std::string_view name, ByteReader& in) {
  auto player = std::make_unique<Player>(parts, name, in.vector());
  player->look_dir_ = in.vector();
  player->yaw_ = in.number();
  player->hp_ = in.count();
  player->breath_ = in.count();
  player->wield_index_ = in.count();
  player->meta_.set_fields(in.fields());
  player->inventory_.set_lists(in.lists());
  return player;
}

void Player::write(ByteWriter& out) const {
  out.vector(get_pos());
  out.vector(look_dir_);
  out.number(yaw_);
  out.count(hp_);
  out.count(breath_);
  out.count(wield_index_);
  out.fields(meta_.fields());
  out.lists(inventory_.get_lists());
}

void Player::enter_world() {
  table_.add(*this);
  on_moved();
}

void Player::leave_world() {
  table_.remove(*this);
  if (held_block_) parts_.loader.release(Cuboid::around(*held_block_, load_radius));
  // Forgetting the block lets a later enter_world take hold again, as on_moved does nothing for an
  // unchanged block.
  held_block_.reset();
}

void Player::on_moved() {
  const Point block = block_of(node_at(get_pos()));
  const auto before = std::exchange(held_block_, block);
  // Moving within a block changes nothing, so each hold is matched by one release of the same
  // area.
  if (before == block) return;
  if (before) parts_.loader.release(Cuboid::around(*before, load_radius));
  parts_.loader.hold(Cuboid::around(block, load_radius));
}

void Player::look_along(Vector direction) {
  // Scaled first, so that neither a tiny nor a huge direction spoils its own length.
  look_dir_ = (direction / std::max({std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)})).normalize();
  // Looking straight up or down has no heading, so the old yaw stays. A look along +x gives
  // atan2(-1, 0), which wraps to three quarters of a turn.
  if (look_dir_.x != 0 || look_dir_.z != 0) yaw_ = floored_mod(std::atan2(-look_dir_.x, look_dir_.z), full_turn);
}

void Player::set_look_horizontal(double radians) {
  if (!std::isfinite(radians)) return;
  yaw_ = floored_mod(radians, full_turn);
  // The level length is kept so that turning does not change the pitch. When the look is vertical
  // it is 0, and only the yaw changes.
  const double level = math::hypot(look_dir_.x, look_dir_.z);
  look_dir_ = {-std::sin(yaw_) * level, look_dir_.y, std::cos(yaw_) * level};
}

void Player::set_hp(int hp, const HpChangeReason& reason) {
  if (hp == hp_) return;
  // The game may alter the change: going from 20 to 14 offers -6, and an answer of -3 ends at 17.
  // The sums are done in double so that extreme values cannot overflow an int.
  const int change = parts_.game->on_player_hpchange(handle(), clamp_to(static_cast<double>(hp) - hp_), reason);
  // Read after the hook, which may itself have changed the health.
  const int before = hp_;
  hp_ = std::max(0, std::min(clamp_to(static_cast<double>(before) + change), *get_properties().hp_max));
  if (hp_ == before) return;

  // Settled before the event below, whose callback could heal the player. An unchanged value has
  // already returned, so a player who stays at 0 does not die again.
  const bool died = hp_ == 0;
  parts_.game->on_playerevent(handle(), PlayerEvent::health_changed);
  if (died) parts_.game->on_dieplayer(handle());
}

int Player::damage_of(const Punch& punch) const {
  return parts_.settings.get_bool("enable_damage", true) ? ActiveObject::damage_of(punch) : 0;
}

void Player::punch(const Punch& punch) {
  const int damage = damage_of(punch);
  // The hook hears of punches on the dead too, and a true answer means that it has dealt with the
  // punch.
  if (parts_.game->on_punchplayer(handle(), punch, damage) || hp_ == 0) return;
  set_hp(clamp_to(static_cast<double>(hp_) - damage), {.type = HpChangeType::punch, .object = punch.puncher});
}

void Player::set_breath(int breath) {
  breath = std::max(0, std::min(breath, *get_properties().breath_max));
  if (std::exchange(breath_, breath) != breath) parts_.game->on_playerevent(handle(), PlayerEvent::breath_changed);
}

void Player::set_properties(const ObjectProperties& changes) {
  ActiveObject::set_properties(changes);
  parts_.game->on_playerevent(handle(), PlayerEvent::properties_changed);
}

void Player::set_animation(FrameRange frames, std::optional<double> speed, double /*blend*/) {
  screen.animation_frames = frames;
  screen.animation_speed = speed;
}

// Numbers go up from 0 and are not reused after a removal, so an old id cannot reach a newer
// element.
HudId Player::hud_add(const HudElement& element) {
  screen.hud[next_hud_id_] = element;
  return next_hud_id_++;
}

void Player::hud_change(HudId id, const HudElement& changes) {
  if (HudElement* element = find_in(screen.hud, id)) override_fields(*element, changes);
}

void Player::hud_set_flags(const HudFlags& changes) {
  // Compared before the merge, since afterwards each given flag would equal its change and no
  // difference could be seen.
  bool differs = false;
  for_each_field_pair(screen.hud_flags, changes, [&](const Field<bool>& flag, const Field<bool>& change) {
    differs = differs || (change.held() && *change != *flag);
  });
  override_fields(screen.hud_flags, changes);
  if (differs) parts_.game->on_playerevent(handle(), PlayerEvent::hud_changed);
}

}  // namespace keldra::headless
