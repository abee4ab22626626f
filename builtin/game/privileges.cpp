/*
 * Keeps the registered privileges, works out who holds them by default, and passes grants and
 * revocations on to callbacks. Registration completes the definition and updates one set for the
 * singleplayer and one for the administrator. `load_privileges` registers the built-in privileges
 * by the same call and adds the rule for joining a full server.
 */
#include "builtin/game/privileges.h"

#include <algorithm>

#include "builtin/common/builtin_texts.h"
#include "builtin/game/core.h"

namespace keldra {
namespace {

using builtin_texts::S;

/// Privileges that a single player has to be granted.
struct PrivilegeRow {
  const char* name = "";
  const char* description = "";
  bool give_to_admin = false;
};

constexpr PrivilegeRow granted_privileges[] = {
    {.name = "teleport", .description = "Can teleport self"},
    {.name = "bring", .description = "Can teleport other players"},
    {.name = "settime", .description = "Can set the time of day using /time"},
    {.name = "server", .description = "Can do server maintenance stuff", .give_to_admin = true},
    {.name = "protection_bypass", .description = "Can bypass node protection in the world"},
    {.name = "ban", .description = "Can ban and unban players", .give_to_admin = true},
    {.name = "kick", .description = "Can kick players", .give_to_admin = true},
    {.name = "give", .description = "Can use /give and /giveme"},
    {.name = "password", .description = "Can use /setpassword and /clearpassword", .give_to_admin = true},
    {.name = "fly", .description = "Can use fly mode"},
    {.name = "fast", .description = "Can use fast mode"},
    {.name = "noclip", .description = "Can fly through solid nodes using noclip mode"},
    {.name = "rollback", .description = "Can use the rollback functionality"},
    {.name = "debug", .description = "Can enable wireframe"},
};

// Holding one of these is enough to get past the user limit.
constexpr std::string_view full_server_privileges[] = {"server", "ban", "privs", "password"};

}  // namespace

void PrivilegeRegistry::register_privilege(std::string_view name, PrivilegeDef def) {
  def.give_to_singleplayer = def.give_to_singleplayer.value_or(true);
  // Must follow the line above, whose result it falls back on: with both left out both become
  // true, and with only `give_to_singleplayer = false` both become false.
  def.give_to_admin = def.give_to_admin.value_or(def.give_to_singleplayer);
  def.description = def.description.value_or(S("(no description)"));
  // Brings a set into line with the flag. Erasing matters when a name is registered again, as the
  // earlier definition may have put it there.
  const auto given = [&](PrivilegeSet& privileges, bool is_given) {
    if (is_given) {
      privileges.emplace(name);
    } else if (const auto found = privileges.find(name); found != privileges.end()) {
      privileges.erase(found);
    }
  };
  given(given_to_singleplayer_, *def.give_to_singleplayer);
  given(given_to_admin_, *def.give_to_admin);
  // Comes last because it moves `def`, whose flags are read above.
  privileges_.insert_or_assign(std::string(name), std::move(def));
}

void run_priv_callbacks(Core& core, std::string_view name, std::string_view priv, std::string_view caller,
                        PrivilegeChange method) {
  const bool granted = method == PrivilegeChange::grant;
  // A privilege that is not registered has no hook of its own, but the general callbacks still
  // hear of the change.
  if (const PrivilegeDef* def = find_in(core.registered_privileges, priv)) {
    const auto& own_hook = granted ? def->on_grant : def->on_revoke;
    if (own_hook && own_hook(name, caller)) return;
  }
  for (const auto& callback : granted ? core.registered_on_priv_grant : core.registered_on_priv_revoke) {
    // The opposite sense to the hook above: here false ends the round, and callbacks registered
    // later are not told.
    if (!callback(name, caller, priv)) return;
  }
}

PrivilegeSet basic_privs(const Core& core) {
  // The setting is read on each call, so a change counts at once. The description of "basic_privs"
  // made in `load_privileges` keeps the list as it was at loading.
  return string_to_privs(core.settings.get("basic_privs").value_or("interact,shout"));
}

void load_privileges(Core& core) {
  // This privilege, "shout", "basic_privs" and "privs" leave both flags out, so the singleplayer
  // and the administrator receive them.
  core.register_privilege("interact", {.description = S("Can interact with things and modify the world")});
  core.register_privilege("shout", {.description = S("Can speak in chat")});
  core.register_privilege(
      "basic_privs", {.description = S("Can modify basic privileges (@1)", privs_to_string(basic_privs(core), ", "))});
  core.register_privilege("privs", {.description = S("Can modify privileges")});
  // Both flags are passed explicitly, since `register_privilege` would otherwise turn a missing
  // one into true for the singleplayer.
  for (const PrivilegeRow& row : granted_privileges) {
    core.register_privilege(
        row.name,
        {.description = S(row.description), .give_to_singleplayer = false, .give_to_admin = row.give_to_admin});
  }

  core.register_can_bypass_userlimit([&core](std::string_view name) {
    // Fetched once, then tested against each name in the list.
    const PrivilegeSet held = core.server.get_player_privs(name);
    return std::ranges::any_of(full_server_privileges, [&](std::string_view priv) { return held.contains(priv); });
  });
}

}  // namespace keldra
