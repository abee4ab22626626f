/*
 * Checks privileges, manages the connections and forms of players, and announces who joins and
 * leaves. `load_misc` first fills the replaceable hooks with defaults and then registers callbacks
 * that call the message hooks through `core`. A hook that is replaced later therefore takes effect
 * without a change to the callbacks.
 */
#include "builtin/game/misc.h"

#include "builtin/common/builtin_texts.h"
#include "builtin/game/core.h"

namespace keldra {

using builtin_texts::S;

PrivilegeCheck check_player_privs(const Core& core, std::string_view name, const PrivilegeSet& required) {
  // A mod's handler is asked once for the account; the built-in one answers each privilege in place.
  const auto held = core.registered_auth_handler ? std::optional(core.server.get_player_privs(name)) : std::nullopt;
  PrivilegeCheck check;
  for (const std::string& priv : required) {
    // Collects every missing privilege instead of stopping at the first, so that a caller can name
    // them all. An empty `required` passes.
    if (!(held ? held->contains(priv) : core.has_privilege(name, priv))) check.missing.push_back(priv);
  }
  return check;
}

PrivilegeCheck check_player_privs(const Core& core, WorldObject player, const PrivilegeSet& required) {
  if (!is_player(player)) fail("core.check_player_privs expects a player or playername as argument.");
  return check_player_privs(core, player->get_player_name(), required);
}

bool kick_player(Core& core, std::string_view name, std::optional<std::string_view> reason) {
  // A reason that is present but empty still takes the first form, with the colon.
  return core.server.disconnect_player(name, reason ? concat("Kicked: ", *reason) : "Kicked.");
}

std::optional<Area> get_player_radius_area(const Core& core, std::string_view name, double radius) {
  const WorldObject player = core.objects.get_player_by_name(name);
  return player ? std::optional(Area::around(player->get_pos(), radius)) : std::nullopt;
}

bool close_formspec(Core& core, std::string_view name, std::string_view formname) {
  return core.server.show_formspec(name, formname, "");
}

void cancel_shutdown_requests(Core& core) { core.server.request_shutdown("", false, -1); }

void load_misc(Core& core) {
  core.is_protected.set([] { return false; });
  // The setting is read once, here, and copied into the hook; changing it later has no effect on
  // the answer. The answer is the same for all players.
  core.is_creative_enabled.set([creative = core.settings.get_bool("creative_mode", false)] { return creative; });

  core.send_join_message.set([&core](std::string_view name) {
    // The stars stay outside `S`, so they are not part of the text to translate.
    if (!core.server.is_singleplayer()) core.server.chat_send_all("*** " + S("@1 joined the game.", name));
  });
  core.send_leave_message.set([&core](std::string_view name, bool timed_out) {
    core.server.chat_send_all("*** " + S(timed_out ? "@1 left the game (timed out)." : "@1 left the game.", name));
  });

  core.register_on_joinplayer([&core](WorldObject player) {
    const std::string& name = player->get_player_name();
    if (!core.server.is_singleplayer()) {
      // Sent before the announcement below, so that newcomers get the server's status first and
      // then the news of their own arrival.
      const std::string status = core.server.get_server_status(name, true);
      if (!status.empty()) core.server.chat_send_player(name, status);
    }
    core.send_join_message(name);
  });
  core.register_on_leaveplayer(
      [&core](WorldObject player, bool timed_out) { core.send_leave_message(player->get_player_name(), timed_out); });
}

}  // namespace keldra
