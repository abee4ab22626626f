/*
 * Answers /help in chat or with a form. The request is parsed first; the form is for a caller who
 * is online and did not give the letter t, and it covers the privileges and the full list. A
 * question about one command is answered in chat, where each command is judged by the caller's
 * privileges.
 */
#include "builtin/common/help.h"
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"

namespace keldra {
namespace {

HelpVoice server_voice() {
  return {
      .marker = '/',
      .list_of_names =
          [](std::string_view names) {
            return concat(S("Available commands: @1", names), "\n",
                          S("Use '/help <cmd>' to get more information, or '/help all' to list everything."));
          },
      .heading_of_all = S("Available commands:"),
      .not_available = [](std::string_view name) { return S("Command not available: @1", name); },
  };
}

CommandResult list_privileges(const Core& core) {
  Strings lines;
  for (const auto& [name, def] : core.registered_privileges) lines.push_back(concat(name, ": ", *def.description));
  std::ranges::sort(lines);
  return CommandResult::answer(concat(S("Available privileges:"), "\n", join(lines, "\n")));
}

CommandResult do_help_cmd(Core& core, std::string_view caller, std::string_view param) {
  const CommandOptions request = parse_help_request(param);
  if (request.error) return CommandResult::failure(*request.error);

  // Without a player object there is nobody to show a form to, so such a caller gets text even
  // without -t.
  const bool use_form = core.objects.get_player_by_name(caller) && request.letters.find('t') == std::string::npos;
  // An empty request counts as "all" here, so a bare /help opens the form; help_in_chat still gets
  // the arguments as typed.
  const std::string topic = request.arguments.empty() ? "all" : request.arguments.front();
  if (topic == "privs") {
    if (!use_form) return list_privileges(core);
    core.show_privs_help_formspec(caller);
    // Nothing to say in chat, since the form is the reply.
    return {};
  }
  if (topic == "all" && use_form) {
    core.show_general_help_formspec(caller);
    return {};
  }
  return help_in_chat(core, request.arguments, server_voice(),
                      [&](const ChatCommandDef& def) { return check_player_privs(core, caller, def.privs); });
}

constexpr CommandRow commands[] = {
    {.name = "help",
     .params = "[all | privs | <cmd>] [-t]",
     .description = "Get help for commands or list privileges (-t: output in chat)",
     .run = do_help_cmd},
};

}  // namespace

void register_help_command(Core& core) { register_commands(core, commands); }

}  // namespace keldra
