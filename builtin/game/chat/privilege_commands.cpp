/*
 * Shows, grants and revokes privileges. A grant or revocation becomes a Change, which objection()
 * checks and carry_out() then stores, reports to callbacks, logs and announces. In between, the
 * handlers compute the complete new set from what the target holds, because carry_out() stores a
 * whole set and not a difference. Both directions share this path and differ in their Wording, in
 * what "all" means and in the privileges that cannot be taken away.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"

namespace keldra {
namespace {

std::string list_of(const PrivilegeSet& privs) { return privs_to_string(privs, ", "); }

CommandResult privileges_of(const Core& core, std::string_view name) {
  const std::string list = list_of(core.server.get_player_privs(name));
  return list.empty() ? answer("@1 does not have any privileges.", name) : answer("Privileges of @1: @2", name, list);
}

CommandResult privs(Core& core, std::string_view caller, std::string_view param) {
  const std::string_view name = trim(param).empty() ? caller : trim(param);
  return core.player_exists(name) ? privileges_of(core, name) : refuse("Player @1 does not exist.", name);
}

CommandResult haspriv(Core& core, std::string_view /*caller*/, std::string_view param) {
  // Taken as one name: "fly, fast" is not split and is refused as unknown.
  const std::string priv(trim(param));
  if (priv.empty()) return refuse("Invalid parameters (see /help haspriv).");
  if (!core.registered_privileges.contains(priv)) return refuse("Unknown privilege!");

  Strings holders;
  for (const WorldObject player : core.objects.get_connected_players()) {
    if (check_player_privs(core, player, {priv})) holders.push_back(player->get_player_name());
  }
  if (holders.empty()) return answer("No online player has the \"@1\" privilege.", priv);
  return answer("Players online with the \"@1\" privilege: @2", priv, join(holders, ", "));
}

/// How the two kinds of change are worded.
struct Wording {
  PrivilegeChange method = PrivilegeChange::grant;
  // @1 is the privilege that limits the caller, @2 the list it allows.
  const char* only_basic = "";
  const char* log_verb = "";
  const char* log_preposition = "";
  // Sent to the target, unless that is the caller: @1 is the caller, @2 the privileges.
  const char* notice = "";
};

constexpr Wording granting{.method = PrivilegeChange::grant,
                           .only_basic = "Your privileges are insufficient. '@1' only allows you to grant: @2",
                           .log_verb = "granted",
                           .log_preposition = "to",
                           .notice = "@1 granted you privileges: @2"};
constexpr Wording revoking{.method = PrivilegeChange::revoke,
                           .only_basic = "Your privileges are insufficient. '@1' only allows you to revoke: @2",
                           .log_verb = "revoked",
                           .log_preposition = "from",
                           .notice = "@1 revoked privileges from you: @2"};

/// One grant or revocation: it is checked first, and carried out afterwards.
struct Change {
  // This and the members down to target refer to data of the running command, so a Change must not
  // outlive it.
  Core& core;
  const Wording& wording;
  std::string_view caller;
  std::string_view target;
  // A revocation removes entries from this between the check and carry_out(), so that callbacks,
  // log and notice leave out what cannot be revoked.
  PrivilegeSet requested;

  /// The reason to refuse, if there is one. `excused` need not be registered.
  std::optional<CommandResult> objection(const PrivilegeSet& excused) const {
    // Either privilege opens the commands, but only "privs" lifts the limit to the basic ones
    // below.
    const PrivilegeSet rights = core.server.get_player_privs(caller);
    if (!rights.contains("privs") && !rights.contains("basic_privs"))
      return refuse("Your privileges are insufficient.");
    // Asked after the caller's rights, so a caller without them does not learn here which names
    // exist.
    if (!core.player_exists(target)) return refuse("Player @1 does not exist.", target);

    const PrivilegeSet basic = basic_privs(core);
    // std::ranges::includes needs both sets in sorted order. With the basic set {interact, shout},
    // a request for {fly, shout} is refused as a whole, not cut down to shout.
    if (!rights.contains("privs") && !std::ranges::includes(basic, requested)) {
      return refuse(wording.only_basic, "basic_privs", list_of(basic));
    }
    std::string unknown;
    for (const std::string& priv : requested) {
      // A revocation excuses what the target holds, so a privilege that is no longer registered
      // can still be removed.
      if (core.registered_privileges.contains(priv) || excused.contains(priv)) continue;
      unknown += S("Unknown privilege: @1", priv) + "\n";
    }
    return unknown.empty() ? std::nullopt : std::optional(CommandResult::failure(unknown));
  }

  CommandResult carry_out(const PrivilegeSet& result) const {
    // Stored first: callbacks, log and notice must not report a change that failed.
    if (!core.set_player_privs(target, result)) return refuse("Failed.");
    // Runs for each requested privilege, including one that a grant finds already held.
    for (const std::string& priv : requested) run_priv_callbacks(core, target, priv, caller, wording.method);
    core.log.action("{} {} ({}) privileges {} {}", caller, wording.log_verb, list_of(requested),
                    wording.log_preposition, target);
    if (target != caller) core.server.chat_send_player(target, S(wording.notice, caller, list_of(requested)));
    // Reads the privileges anew, so the answer does not rest on the set computed before.
    return privileges_of(core, target);
  }
};

PrivilegeSet all_privileges(const Core& core) {
  PrivilegeSet all;
  for (const auto& [name, def] : core.registered_privileges) all.insert(name);
  return all;
}

/// Those of `privs` that `target` has whatever is stored.
PrivilegeSet irrevocable_among(const Core& core, std::string_view target, const PrivilegeSet& privs) {
  // Starts from what is held by right and drops what was not asked for, which leaves the overlap
  // of both.
  PrivilegeSet irrevocable = privileges_by_right(core, target);
  std::erase_if(irrevocable, [&](const std::string& priv) { return !privs.contains(priv); });
  return irrevocable;
}

CommandResult handle_grant_command(Core& core, std::string_view caller, std::string_view target,
                                   std::string_view text) {
  // "all" stands for every registered privilege, so a caller with only "basic_privs" is refused
  // unless the basic set covers them all.
  const Change change{core, granting, caller, target, text == "all" ? all_privileges(core) : string_to_privs(text)};
  if (const auto objection = change.objection({})) return *objection;

  PrivilegeSet held = core.server.get_player_privs(target);
  held.insert(change.requested.begin(), change.requested.end());
  return change.carry_out(held);
}

CommandResult handle_revoke_command(Core& core, std::string_view caller, std::string_view target,
                                    std::string_view text) {
  PrivilegeSet held = core.server.get_player_privs(target);
  // Here "all" is what the target holds, not what is registered.
  Change change{core, revoking, caller, target, text == "all" ? held : string_to_privs(text)};
  if (const auto objection = change.objection(held)) return *objection;
  // Before the note below, which would otherwise come with a failure.
  if (!core.get_auth_handler().set_privileges) return refuse("Failed.");

  const PrivilegeSet irrevocable = irrevocable_among(core, target, change.requested);
  if (!irrevocable.empty()) {
    const char* note = core.server.is_singleplayer() ? "Note: Cannot revoke in singleplayer: @1"
                                                     : "Note: Cannot revoke from admin: @1";
    core.server.chat_send_player(caller, S(note, list_of(irrevocable)));
  }
  for (const std::string& priv : irrevocable) change.requested.erase(priv);
  // Empty when everything asked for is held by right, or when nothing was asked for, as with "all"
  // on a target without privileges.
  if (change.requested.empty()) return refuse("No privileges were revoked.");

  // Held {fly, privs, shout}, asked {privs, shout}, by right {privs}: shout alone is left to
  // revoke, and {fly, privs} is stored.
  for (const std::string& priv : change.requested) held.erase(priv);
  return change.carry_out(held);
}

CommandResult grant(Core& core, std::string_view caller, std::string_view param) {
  const auto line = cut_word_and_text(param);
  return line ? handle_grant_command(core, caller, line->word, line->rest)
              : refuse("Invalid parameters (see /help grant).");
}

CommandResult grantme(Core& core, std::string_view caller, std::string_view param) {
  return param.empty() ? refuse("Invalid parameters (see /help grantme).")
                       : handle_grant_command(core, caller, caller, param);
}

CommandResult revoke(Core& core, std::string_view caller, std::string_view param) {
  const auto line = cut_word_and_text(param);
  return line ? handle_revoke_command(core, caller, line->word, line->rest)
              : refuse("Invalid parameters (see /help revoke).");
}

CommandResult revokeme(Core& core, std::string_view caller, std::string_view param) {
  return param.empty() ? refuse("Invalid parameters (see /help revokeme).")
                       : handle_revoke_command(core, caller, caller, param);
}

// The grant and revoke rows name no privilege, because either of two will do and objection() tests
// for them.
constexpr CommandRow commands[] = {
    {.name = "privs",
     .params = "[<name>]",
     .description = "Show privileges of yourself or another player",
     .run = privs},
    {.name = "haspriv",
     .params = "<privilege>",
     .description = "Return list of all online players with privilege",
     .privs = "basic_privs",
     .run = haspriv},
    {.name = "grant",
     .params = "<name> (<privilege> [, <privilege2> [<...>]] | all)",
     .description = "Give privileges to player",
     .run = grant},
    {.name = "grantme",
     .params = "<privilege> [, <privilege2> [<...>]] | all",
     .description = "Grant privileges to yourself",
     .run = grantme},
    {.name = "revoke",
     .params = "<name> (<privilege> [, <privilege2> [<...>]] | all)",
     .description = "Remove privileges from player",
     .run = revoke},
    {.name = "revokeme",
     .params = "<privilege> [, <privilege2> [<...>]] | all",
     .description = "Revoke privileges from yourself",
     .run = revokeme},
};

}  // namespace

void register_privilege_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
