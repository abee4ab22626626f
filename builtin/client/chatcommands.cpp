/*
 * Handles the lines a player types and provides the built-in dot-commands. The callback for
 * outgoing messages catches a line with a single leading dot, offers its name and parameter to the
 * chatcommand callbacks, then runs the registered command and shows its message. The registered
 * lambdas refer to the core, so it must outlive them.
 */
#include "builtin/client/chatcommands.h"

#include "builtin/common/help.h"

namespace keldra {
namespace {

/// `line` is what follows the dot.
void run_command(ClientCore& core, std::string_view line) {
  // For "help all" the name is "help" and the parameter "all"; a blank right after the dot leaves
  // the name empty.
  const auto [name, param] = cut_first_word(line);
  if (name.empty()) return core.client.display_chat_message("-!- " + core.gettext("Empty command."));
  if (is_dealt_with(core.registered_on_chatcommand, name, param)) return;

  // Held by a shared pointer, so the command stays alive even if its own function unregisters or
  // replaces it.
  const auto command = core.find_chatcommand(name);
  if (!command) return core.client.display_chat_message(concat("-!- ", core.gettext("Invalid command: "), name));
  // Set before the call, because a timer started by the function records the last-run mod as its
  // own.
  core.mods.set_last_run_mod(*command->mod_origin);
  if (!command->func) fail("The chatcommand {} has no function", name);
  if (const auto message = command->func(param).message) core.client.display_chat_message(*message);
}

/// True for a dot-command, which never reaches the server.
bool handle_typed_line(ClientCore& core, std::string_view message) {
  // Tested before the single dot, which would match as well; such a line goes on like ordinary
  // chat.
  if (message.starts_with("..")) return false;
  const bool is_ours = message.starts_with('.');
  // A slash command is announced too, but the answer stays false, so it still goes on to the
  // server.
  if (is_ours || message.starts_with('/')) {
    core.client.display_chat_message(concat(core.gettext("Issued command: "), message));
  }
  if (is_ours) run_command(core, message.substr(1));
  return is_ours;
}

CommandResult help(const ClientCore& core, std::string_view param) {
  const CommandOptions request = parse_help_request(param);
  if (request.error) return CommandResult::failure(*request.error);

  const HelpVoice voice{
      .marker = '.',
      .list_of_names =
          [&](std::string_view names) {
            return concat(
                core.gettext("Available commands: "), names, "\n",
                core.gettext("Use '.help <cmd>' to get more information, or '.help all' to list everything."));
          },
      .heading_of_all = core.gettext("Available commands:"),
      .not_available = [&](std::string_view name) { return concat(core.gettext("Command not available: "), name); },
  };
  // The filter lets every command through, as no privileges are asked for here.
  return help_in_chat(core, request.arguments, voice, [](const ClientCommandDef&) { return true; });
}

CommandResult list_players(const ClientCore& core) {
  const auto names = core.client.get_player_names();
  if (!names) return CommandResult::failure(core.gettext("This command is disabled by server."));
  return CommandResult::answer(core.gettext("Online players: ") + join(*names, ", "));
}

CommandResult clear_chat_queue(const ClientCore& core) {
  core.client.clear_out_chat_queue();
  return CommandResult::answer(core.gettext("The out chat queue is now empty."));
}

}  // namespace

void register_client_commands(ClientCore& core) {
  // Registered before client mods load, and the list runs oldest first, so a dot-command ends the
  // walk before a mod's callback sees it.
  core.register_on_sending_chat_message([&core](std::string_view message) { return handle_typed_line(core, message); });

  core.register_chatcommand("help", {.params = core.gettext("[all | <cmd>]"),
                                     .description = core.gettext("Get help for commands"),
                                     .func = [&core](std::string_view param) { return help(core, param); }});
  core.register_chatcommand("list_players", {.description = core.gettext("List online players"),
                                             .func = [&core] { return list_players(core); }});
  core.register_chatcommand(
      "disconnect", {.description = core.gettext("Exit to main menu"), .func = [&core] { core.client.disconnect(); }});
  core.register_chatcommand("clear_chat_queue", {.description = core.gettext("Clear the out chat queue"),
                                                 .func = [&core] { return clear_chat_queue(core); }});
}

}  // namespace keldra
