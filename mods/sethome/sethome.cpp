/*
 * Stores a home for each player as text in the player's metadata and teleports the player back to
 * it on command. Homes from the older world file are read once at construction and serve as a
 * second source. `get` asks the metadata first, and `set` writes there before it drops the old
 * entry, so a home is held in at least one place throughout. Both commands need the "home"
 * privilege and go through `set` and `go`.
 */
#include "mods/sethome/sethome.h"

#include "runtime/files.h"
#include "runtime/pattern.h"

namespace keldra::sethome {
namespace {

constexpr Translator S = get_translator("sethome");

constexpr std::string_view home_key = "sethome:home";

PlayerPositions read_legacy_homes(std::string_view text) {
  PlayerPositions homes;
  // Each entry must be followed by a line break, so a last line without one is not read.
  while (const auto entry = find_pattern(text, "(%S+ %S+ %S+)%s([%w_-]+)[\r\n]")) {
    const std::string name(entry->captures[1]);
    // A later line for the same name wins, even when its position cannot be read: the earlier home
    // is then gone.
    homes.erase(name);
    if (const auto pos = string_to_pos(entry->captures[0])) homes[name] = *pos;
    text.remove_prefix(entry->end);
  }
  return homes;
}

/// The usual text of a number, written out where that has an exponent, which `string_to_pos` cannot read.
std::string plain_decimals(double number) {
  std::string usual = number_text(number);
  const std::size_t exponent_at = usual.find('e');
  if (exponent_at == std::string::npos) return usual;
  const auto digits = std::ranges::count_if(usual.substr(0, exponent_at), is_digit);
  const int exponent = std::stoi(usual.substr(exponent_at + 1));
  // Keeps all the digits of the short text: 1.5e-07 has two digits and exponent -7, so 2 - 1 + 7
  // gives 8 decimals and "0.00000015". For large numbers the count would be negative and becomes
  // 0.
  return fmt::format("{:.{}f}", number, std::max(0, static_cast<int>(digits) - 1 - exponent));
}

std::string home_text(Vector pos) {
  return concat("(", plain_decimals(pos.x), ",", plain_decimals(pos.y), ",", plain_decimals(pos.z), ")");
}

}  // namespace

Sethome::Sethome(Core& core)
    : core_(core),
      legacy_file_(core.server.get_worldpath() / "homes"),
      legacy_homes_(read_legacy_homes(read_file(legacy_file_).value_or(""))) {
  core.register_privilege("home", {.description = S("Can use /sethome and /home"), .give_to_singleplayer = false});
  register_commands();
}

bool Sethome::set(std::string_view name, Vector pos) {
  const WorldObject player = core_.objects.get_player_by_name(name);
  if (!player || !pos.is_finite()) return false;
  player->get_meta().set_string(home_key, home_text(pos));
  forget_legacy_home(name);
  return true;
}

std::optional<Vector> Sethome::get(std::string_view name) const {
  const WorldObject player = core_.objects.get_player_by_name(name);
  if (!player) return std::nullopt;
  // Text that is absent or cannot be read as a position falls through to the older file's entry.
  if (const auto home = string_to_pos(player->get_meta().get_string(home_key))) return home;
  const Vector* legacy_home = find_in(legacy_homes_, name);
  return legacy_home ? std::optional(*legacy_home) : std::nullopt;
}

bool Sethome::go(std::string_view name) const {
  const auto home = get(name);
  // A home was found, so `get` has already seen this player online and the lookup is not null.
  if (home) core_.objects.get_player_by_name(name)->set_pos(*home);
  return home.has_value();
}

void Sethome::register_commands() {
  const auto go_home = [this](std::string_view name) {
    if (!go(name)) return CommandResult::failure(S("Set a home using /sethome"));
    return CommandResult::answer(S("Teleported to home!"));
  };
  const auto set_home = [this](std::string_view name) {
    const Vector here = core_.objects.get_player_by_name(name)->get_pos();
    if (!set(name, here)) return CommandResult::failure(S("Player not found!"));
    return CommandResult::answer(S("Home set!"));
  };
  const PrivilegeSet privs{"home"};
  core_.register_chatcommand("home",
                             {.description = S("Teleport you to your home point"), .privs = privs, .func = go_home});
  core_.register_chatcommand("sethome", {.description = S("Set your home point"), .privs = privs, .func = set_home});
}

void Sethome::forget_legacy_home(std::string_view name) {
  if (!legacy_homes_.contains(name)) return;
  PlayerPositions others = legacy_homes_;
  erase_from(others, name);
  // The copy in memory follows only once the file is written. After a failed write the old entry
  // stays in both, hidden by the metadata, and the next `set` tries again.
  if (write_position_file(core_.log, legacy_file_, others)) legacy_homes_ = std::move(others);
}

}  // namespace keldra::sethome
