/*
 * Handles chat between players and the acts of moderation: kill, ban, unban and kick. Apart from
 * /me, the handlers take a name from the raw parameter and refuse before anything is changed.
 * Bans, unbans and kicks are logged only once the server has carried them out.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"
#include "runtime/pattern.h"

namespace keldra {
namespace {

CommandResult me(Core& core, std::string_view caller, std::string_view action) {
  // The caller is among those who receive this, so no further answer is needed.
  core.server.chat_send_all(concat("* ", caller, " ", action));
  return {};
}

CommandResult msg(Core& core, std::string_view caller, std::string_view param) {
  // A name, one blank character, then the message: "Ann hi there" gives "Ann" and "hi there". A
  // second blank would belong to the message.
  const auto match = find_pattern(param, "^(%S+)%s(.+)$");
  if (!match) return refuse("Invalid usage, see /help msg.");
  const std::string_view recipient = match->captures[0];
  const std::string_view message = match->captures[1];
  if (!core.objects.get_player_by_name(recipient)) return refuse("The player @1 is not online.", recipient);

  core.log.action("DM from {} to {}: {}", caller, recipient, message);
  core.server.chat_send_player(recipient, S("DM from @1: @2", caller, message));
  return answer("Message sent.");
}

CommandResult kill(Core& core, std::string_view caller, std::string_view param) {
  // Damage counts as enabled when the setting is absent.
  if (!core.settings.get_bool("enable_damage", true))
    return refuse("Players can't be killed, damage has been disabled.");
  const std::string_view target = param.empty() ? caller : param;
  const WorldObject victim = core.objects.get_player_by_name(target);
  if (!victim) return refuse("Player @1 is not online.", target);
  // Tested before set_hp, so that a dead player is not logged and reported as killed a second
  // time.
  if (victim->get_hp() <= 0)
    return target == caller ? refuse("You are already dead.") : refuse("@1 is already dead.", target);

  if (target != caller) core.log.action("{} killed {}", caller, target);
  victim->set_hp(0);
  return answer("@1 has been killed.", target);
}

CommandResult ban(Core& core, std::string_view caller, std::string_view target) {
  // Comes before the singleplayer test, so the list can be read there as well.
  if (target.empty()) {
    const std::string list = core.server.get_ban_list();
    return list.empty() ? answer("The ban list is empty.") : answer("Ban list: @1", list);
  }
  if (core.server.is_singleplayer()) return refuse("You cannot ban players in singleplayer!");
  if (!core.objects.get_player_by_name(target)) return refuse("Player is not online.");
  if (!core.server.ban_player(target)) return refuse("Failed to ban player.");

  // Asked for after the ban, when there is an entry to describe.
  const std::string description = core.server.get_ban_description(target);
  core.log.action("{} bans {}.", caller, description);
  return answer("Banned @1.", description);
}

CommandResult unban(Core& core, std::string_view caller, std::string_view param) {
  // Name and address are not told apart here; the server call takes either.
  if (!core.server.unban_player_or_ip(param)) return refuse("Failed to unban player/IP.");
  core.log.action("{} unbans {}", caller, param);
  return answer("Unbanned @1.", param);
}

CommandResult kick(Core& core, std::string_view caller, std::string_view param) {
  const auto line = cut_word_and_text(param);
  // "Ann too loud" gives the target "Ann" and the reason "too loud". A lone "Ann" has no second
  // part, so the whole parameter is the target and no reason is passed.
  const std::string_view target = line ? line->word : param;
  if (!kick_player(core, target, line ? std::optional(line->rest) : std::nullopt))
    return refuse("Failed to kick player @1.", target);
  core.log.action("{} kicks {}{}", caller, target, line ? concat(" with reason \"", line->rest, "\"") : "");
  return answer("Kicked @1.", target);
}

constexpr CommandRow commands[] = {
    {.name = "me",
     .params = "<action>",
     .description = "Show chat action (e.g., '/me orders a pizza' displays '<player name> orders a pizza')",
     .privs = "shout",
     .run = me},
    {.name = "msg",
     .params = "<name> <message>",
     .description = "Send a direct message to a player",
     .privs = "shout",
     .run = msg},
    {.name = "kill", .params = "[<name>]", .description = "Kill player or yourself", .privs = "server", .run = kill},
    {.name = "ban",
     .params = "[<name>]",
     .description = "Ban the IP of a player or show the ban list",
     .privs = "ban",
     .run = ban},
    {.name = "unban",
     .params = "<name> | <IP_address>",
     .description = "Remove IP ban belonging to a player/IP",
     .privs = "ban",
     .run = unban},
    {.name = "kick", .params = "<name> [<reason>]", .description = "Kick a player", .privs = "kick", .run = kick},
};

}  // namespace

void register_player_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
