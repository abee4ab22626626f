/*
 * Carries out the server calls that need more than a line, mostly by way of the players, their
 * actions, the bans and the rollback. Calls about a player first look up who is online, and report
 * failure for anyone else. A shutdown is only noted here as a time, for `is_shutdown_due` to
 * compare with the calendar.
 */
#include "headless/server/server_calls.h"

#include "headless/host/markup.h"

namespace keldra::headless {
namespace {

/// The newest form language, as every headless client speaks it.
constexpr int formspec_version = 6;

}  // namespace

std::string ServerCalls::get_server_status(std::string_view /*name*/, bool /*joined*/) const {
  Strings names;
  for (const WorldObject player : parts_.players.connected()) names.push_back(player->get_player_name());
  return concat("# Server: Keldra (headless) | uptime: ", std::floor(parts_.calendar.since(started_at_)),
                "s | clients: ", join(names, ", "));
}

void ServerCalls::request_shutdown(std::string_view message, bool /*reconnect*/, double delay) {
  // A negative delay or one that is not a number cancels. It is logged only if a shutdown was
  // pending, which the exchanged old value tells.
  if (delay < 0 || is_nan(delay)) {
    if (std::exchange(shutdown_at_, std::nullopt)) parts_.log.action("The shutdown is cancelled.");
    return;
  }
  // Kept as a point in time: a delay of 5 asked for at 100 falls due at 105. A later request
  // replaces an earlier one.
  shutdown_at_ = parts_.calendar.now() + delay;
  parts_.log.action("The server shuts down in {} s{}{}", number_text(delay), message.empty() ? "." : ": ", message);
}

bool ServerCalls::show_formspec(std::string_view name, std::string_view formname, std::string_view form) {
  Player* player = parts_.players.find(name);
  if (player) parts_.actions.show_form(*player, formname, form);
  // False means that the player is not online; it says nothing about the form.
  return player != nullptr;
}

std::optional<PlayerInformation> ServerCalls::get_player_information(std::string_view name) const {
  if (!parts_.players.find(name)) return std::nullopt;
  return PlayerInformation{.address = address_of(name), .lang_code = "en", .formspec_version = formspec_version};
}

std::string ServerCalls::get_translated_string(std::string_view /*lang_code*/, std::string_view text) const {
  return resolve_translations(text);
}

std::string ServerCalls::get_password_hash(std::string_view /*name*/, std::string_view password) const {
  return hash_password(password);
}

bool ServerCalls::disconnect_player(std::string_view name, std::string_view reason) {
  return parts_.players.disconnect(name, reason.empty() ? "Disconnected." : reason);
}

bool ServerCalls::ban_player(std::string_view name) {
  // Only a player who is online can be banned. Otherwise this returns before the ban list is
  // touched.
  if (!parts_.players.disconnect(name, "Banned.")) return false;
  parts_.bans.add(name);
  return true;
}

std::string ServerCalls::get_ban_description(std::string_view name_or_address) const {
  return parts_.bans.describe(name_or_address);
}

std::optional<std::vector<RollbackAction>> ServerCalls::rollback_get_node_actions(Vector pos, double range,
                                                                                  double seconds, int limit) const {
  return parts_.rollback.find_actions(pos, range, seconds, limit);
}

RollbackOutcome ServerCalls::rollback_revert_actions_by(std::string_view actor, double seconds) {
  return parts_.rollback.revert(parts_.map, actor, seconds);
}

}  // namespace keldra::headless
