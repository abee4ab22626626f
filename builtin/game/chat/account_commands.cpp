#include <fmt/chrono.h>

#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"

namespace keldra {
namespace {

CommandResult admin(Core& core, std::string_view /*caller*/, std::string_view /*param*/) {
  const std::string name = core.settings.get("name").value_or("");
  // An empty name names nobody, so it counts as unset.
  if (name.empty()) return refuse("There's no administrator named in the config file.");
  return answer("The administrator of this server is @1.", name);
}

/// The empty password clears it. The password itself is never logged or shown.
CommandResult change_password(Core& core, std::string_view caller, std::string_view target, std::string_view password,
                              bool tell_target) {
  if (target.empty()) return refuse("Name field required.");
  const bool clears = password.empty();
  if (!core.set_player_password(target, clears ? "" : core.server.get_password_hash(target, password)))
    return refuse("Failed.");

  if (tell_target) {
    core.server.chat_send_player(
        target, S(clears ? "Your password was cleared by @1." : "Your password was set by @1.", caller));
  }
  core.log.action("{} {} password of {}.", caller, clears ? "clears" : "sets", target);
  return answer(clears ? "Password of player \"@1\" cleared." : "Password of player \"@1\" set.", target);
}

CommandResult setpassword(Core& core, std::string_view caller, std::string_view param) {
  const auto [target, password] = cut_first_word(param);
  return change_password(core, caller, target, password, /*tell_target=*/target != caller);
}

CommandResult clearpassword(Core& core, std::string_view caller, std::string_view target) {
  return change_password(core, caller, target, "", /*tell_target=*/false);
}

CommandResult auth_reload(Core& core, std::string_view /*caller*/, std::string_view /*param*/) {
  return core.auth_reload() ? answer("Done.") : refuse("Failed.");
}

CommandResult remove_player(Core& core, std::string_view caller, std::string_view target) {
  if (target.empty()) return refuse("Name field required.");
  const RemovePlayerResult result = core.server.remove_player(target);
  switch (result) {
    case RemovePlayerResult::removed:
      core.log.action("{} removed player data of {}.", caller, target);
      return answer("Player \"@1\" removed.", target);
    case RemovePlayerResult::no_such_player: return answer("No such player \"@1\" to remove.", target);
    case RemovePlayerResult::connected: return answer("Player \"@1\" is connected, cannot remove.", target);
  }
  return refuse("Unhandled remove_player return code @1.", static_cast<int>(result));
}

CommandResult last_login(Core& core, std::string_view caller, std::string_view param) {
  const std::string_view name = param.empty() ? caller : param;
  const auto account = core.get_auth(name);
  if (!account || account->last_login == -1) return refuse("@1's last login time is unknown.", name);
  return answer("@1's last login time was @2.", name,
                fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(account->last_login)));
}

constexpr CommandRow commands[] = {
    {.name = "admin", .description = "Show the name of the server owner", .run = admin},
    {.name = "setpassword",
     .params = "<name> <password>",
     .description = "Set player's password",
     .privs = "password",
     .run = setpassword},
    {.name = "clearpassword",
     .params = "<name>",
     .description = "Set empty password for a player",
     .privs = "password",
     .run = clearpassword},
    {.name = "auth_reload", .description = "Reload authentication data", .privs = "server", .run = auth_reload},
    {.name = "remove_player",
     .params = "<name>",
     .description = "Remove a player's data",
     .privs = "server",
     .run = remove_player},
    {.name = "last-login",
     .params = "[<name>]",
     .description = "Get the last login time of a player or yourself",
     .run = last_login},
};

}  // namespace

void register_account_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
