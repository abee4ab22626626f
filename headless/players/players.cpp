/*
 * Takes players through joining, leaving, respawning and saving. A join passes `find_objection`,
 * `authenticate` and `admit` in that order, and the first refusal ends it. `online_` owns the
 * players by name, while `connected_` holds their handles in the order of joining. `disconnect`
 * only queues a handle; `settle` does the leaving later, so a player is not destroyed in the
 * middle of the call that asked for it.
 */
#include "headless/players/players.h"

#include "headless/players/accounts.h"

namespace keldra::headless {
namespace {

constexpr std::size_t max_name_length = 20;

bool is_valid_name(std::string_view name) {
  const auto is_allowed = [](char c) { return is_word_character(c) || c == '-'; };
  return !name.empty() && name.size() <= max_name_length && std::ranges::all_of(name, is_allowed);
}

}  // namespace

WorldObject Players::join(std::string_view name, std::optional<std::string_view> password) {
  const std::string address = address_of(name);
  auto objection = find_objection(name, address);
  if (!objection) objection = authenticate(name, password, address);
  if (!objection) return admit(name);
  parts_.observer.on_refusal(name, trim(*objection));
  return {};
}

std::optional<std::string> Players::find_objection(std::string_view name, const std::string& address) {
  // The name is checked first, so the callbacks of the game see only well-formed names.
  if (!is_valid_name(name)) return concat("A name has 1 to ", max_name_length, " letters, digits, \"_\" and \"-\".");
  if (parts_.bans.holds(address)) return "Your address is banned.";
  if (find(name)) return "A player of that name is already online.";
  if (auto refusal = game_->on_prejoinplayer(name, address)) return refusal;

  const auto max_users = parts_.for_each_player.settings.get_number("max_users");
  // The joining player is not counted yet: with a limit of 10, the tenth gets in and the eleventh
  // is refused. Without the setting there is no limit.
  const bool is_full = max_users && static_cast<double>(connected_.size()) >= *max_users;
  if (is_full && !game_->can_bypass_userlimit(name, address)) return "Too many users.";
  return std::nullopt;
}

std::optional<std::string> Players::authenticate(std::string_view name, std::optional<std::string_view> password,
                                                 const std::string& address) {
  const auto account = game_->get_auth(name);
  // `account` stays empty after this, which is how the next line accepts a newcomer with whatever
  // password was given.
  if (!account) game_->create_auth(name, hash_password(password.value_or("")));
  const bool accepted = !account || !password || is_password(*password, account->password);
  game_->on_authplayer(name, address, accepted);
  if (accepted) return std::nullopt;
  parts_.log.action("{} supplied a wrong password", name);
  return "Wrong password.";
}

WorldObject Players::admit(std::string_view name) {
  const auto record = parts_.file.read(Shelf::players, name);
  auto made = record ? restore(name, *record)
                     : std::make_unique<Player>(parts_.for_each_player, name, parts_.generator.origin_surface());
  // Refusing here leaves the damaged record in the file, where a fresh player would overwrite it
  // at the next save.
  if (!made) {
    parts_.observer.on_refusal(name, "The saved state of this player is damaged.");
    return {};
  }

  // The player is stored before any callback runs, so that `find` already knows the name when the
  // game asks.
  const auto& player = online_[std::string(name)] = std::move(made);
  player->enter_world();
  const WorldObject handle = connected_.emplace_back(player->handle());
  parts_.log.action("{} joins game.", name);
  // New means without a stored record, not without an account. After `remove_stored`, the same
  // name counts as new again.
  if (!record) game_.guard([&] { game_->on_newplayer(handle); });
  game_.guard([&] { game_->on_joinplayer(handle); });
  return handle;
}

std::unique_ptr<Player> Players::restore(std::string_view name, std::string_view record) const {
  try {
    ByteReader in(record);
    return Player::read(parts_.for_each_player, name, in);
  } catch (const Error&) {
    return nullptr;
  }
}

void Players::leave(Player& player) {
  const std::string name = player.get_player_name();
  player.cut_links();
  std::erase(connected_, player.handle());
  // Holds the ownership until the end of the function. `find` no longer knows the player, yet the
  // callback, `leave_world` and `save` below still need the object.
  const auto leaving = online_.extract(name);
  game_.guard([&] { game_->on_leaveplayer(player.handle(), false); });

  player.leave_world();
  parts_.log.action("{} leaves game.", name);
  // Saved last, so that what `on_leaveplayer` changed is kept.
  save(player);
}

void Players::leave_all() {
  // Emptying `connected_` first also keeps the loop valid, since `leave` erases from that list.
  for (const WorldObject player : std::exchange(connected_, {})) leave(*object_as<Player>(player));
}

void Players::respawn(Player& player) {
  if (player.get_hp() > 0) return;
  player.set_detach();
  player.set_hp(player.get_properties().hp_max, {.type = HpChangeType::respawn});
  player.set_breath(player.get_properties().breath_max);
  // A true result means that the game has chosen the place itself.
  if (!game_->on_respawnplayer(player.handle())) player.set_pos(parts_.generator.origin_surface());
}

bool Players::disconnect(std::string_view name, std::string_view reason) {
  const Player* player = find(name);
  if (!player) return false;
  // A second request before `settle` succeeds without effect, and the first reason stands.
  if (std::ranges::find(disconnected_, player->handle()) != disconnected_.end()) return true;
  disconnected_.push_back(player->handle());
  parts_.observer.on_disconnect(name, reason);
  return true;
}

RemovePlayerResult Players::remove_stored(std::string_view name) {
  // Leaving would write the record again, so a player who is online can't be removed.
  if (find(name)) return RemovePlayerResult::connected;
  return parts_.file.erase(Shelf::players, name) ? RemovePlayerResult::removed : RemovePlayerResult::no_such_player;
}

Player* Players::find(std::string_view name) const {
  const auto* player = find_in(online_, name);
  return player ? player->get() : nullptr;
}

PrivilegeSet Players::privileges_of(std::string_view name) const {
  auto account = game_->get_auth(name);
  return account ? std::move(account->privileges) : PrivilegeSet();
}

bool Players::check_privilege(std::string_view name, std::string_view privilege) const {
  if (game_->has_privilege(name, privilege)) return true;
  parts_.observer.on_refusal(name, concat("You lack the privilege \"", privilege, "\"."));
  return false;
}

void Players::settle() {
  // Players whom a callback disconnects during this loop are queued behind and leave in the same
  // call. A handle that no longer leads to a player is skipped.
  for (; !disconnected_.empty(); disconnected_.pop_front()) {
    if (auto* player = object_as<Player>(disconnected_.front())) leave(*player);
  }
}

void Players::save() {
  for_each([this](const Player& player) { save(player); });
}

void Players::save(const Player& player) {
  ByteWriter out;
  player.write(out);
  parts_.file.write(Shelf::players, player.get_player_name(), out.bytes());
}

}  // namespace keldra::headless
