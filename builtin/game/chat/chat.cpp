#include "builtin/game/chat/chat.h"

#include <fmt/chrono.h>

#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"
#include "builtin/profiler/profiler.h"

namespace keldra {
namespace {

/// False when `text` has no such placeholder.
bool fill_first(std::string& text, std::string_view placeholder, std::string_view value) {
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return at != std::string::npos;
}

void fill_required(std::string& text, std::string_view placeholder, std::string_view value) {
  if (!fill_first(text, placeholder, value)) fail("Invalid chat message format - missing {}", placeholder);
}

std::string format_chat_message(const Core& core, std::string_view name, std::string_view message) {
  std::string line = core.settings.get("chat_message_format").value_or("");
  fill_required(line, "@name", name);
  fill_first(line, "@timestamp", fmt::format("{:%H:%M:%S}", fmt::localtime(core.clock.time())));
  fill_required(line, "@message", message);  // last, so that nothing a player typed is expanded
  return line;
}

/// Turns a chat message that begins with "/" into a call of a command.
class Dispatcher {
 public:
  explicit Dispatcher(Core& core)
      : core_(core), slow_seconds_(core.settings.get_number("chatcommand_msg_time_threshold", 0.1)) {}

  Verdict operator()(std::string_view name, std::string_view message) const {
    if (!message.starts_with('/')) return std::nullopt;
    if (const auto reply = dispatch(name, cut_first_word(message.substr(1))))
      core_.server.chat_send_player(name, *reply);
    return true;
  }

 private:
  using Reply = std::optional<std::string>;

  Reply dispatch(std::string_view name, const CommandLine& line) const {
    const auto [command, param] = line;
    if (command.empty()) return "-!- " + S("Empty command.");
    if (run_callbacks(&core_.mods, core_.registered_on_chatcommands, RunMode::first_true, name, command, param) ==
        true) {
      return std::nullopt;
    }

    const auto def = core_.find_chatcommand(command);
    if (!def) return "-!- " + S("Invalid command: @1", command);
    if (const PrivilegeCheck check = check_player_privs(core_, name, def->privs); !check) {
      return S("You don't have permission to run this command (missing privileges: @1).", join(check.missing, ", "));
    }
    return run(*def, name, line);
  }

  Reply run(const ChatCommandDef& def, std::string_view name, const CommandLine& line) const {
    core_.mods.set_last_run_mod(def.mod_origin);
    if (!def.func) fail("The chatcommand {} has no func", line.word);
    const std::int64_t start = core_.clock.get_us_time();
    const CommandResult result = def.func(name, line.rest);
    const std::int64_t microseconds = core_.clock.get_us_time() - start;
    if (core_.profiler) core_.profiler->record(def.mod_origin, concat("/", line.word), microseconds);

    if (!result.success && !result.message) return explain_usage(name, line.word);
    const double seconds = static_cast<double>(microseconds) / 1e6;
    return seconds > slow_seconds_ ? with_run_time(result.message, seconds) : result.message;
  }

  Reply explain_usage(std::string_view name, std::string_view command) const {
    core_.server.chat_send_player(name, "-!- " + S("Invalid command usage."));
    const auto help = core_.find_chatcommand("help");
    return help && help->func ? help->func(name, command).message : std::nullopt;
  }

  static Reply with_run_time(const Reply& message, double seconds) {
    const std::string time = fmt::format("{:.5f}", seconds);
    return message.value_or("") +
           colorize("#f3d2ff", S(message ? " (@1\u00A0s)" : "Command execution took @1\u00A0s", time));
  }

  Core& core_;
  double slow_seconds_;
};

}  // namespace

void load_chat(Core& core) {
  core.format_chat_message.set(std::bind_front(format_chat_message, std::cref(core)));
  core.register_on_chat_message(Dispatcher(core));
  if (core.profiler) core.profiler->init_chatcommand(core);

  register_help_command(core);
  register_privilege_commands(core);
  register_account_commands(core);
  register_teleport_command(core);
  register_area_commands(core);
  register_time_commands(core);
  register_server_commands(core);
  register_rollback_commands(core);
  register_item_commands(core);
  register_player_commands(core);
}

}  // namespace keldra
