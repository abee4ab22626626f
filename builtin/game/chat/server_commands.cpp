/*
 * Turns what is typed after five chat commands into calls on the settings, the object store, the
 * mod list and the server. Each handler gets the core, the caller's name and the raw parameter
 * text, and hands back the reply as a CommandResult. Parsing and refusals come before the first
 * change, so refused input leaves settings, objects and server as they were. The handlers keep no
 * state of their own; the table at the end ties them to their names, and registering it makes them
 * reachable.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"

namespace keldra {
namespace {

CommandResult invalid_set() { return refuse("Invalid parameters (see /help set)."); }

// Writes one setting after three checks. `may_create` lifts only the demand that the setting
// exists already; the "secure." prefix and the form of the key are tested either way. The value
// itself is stored as typed.
CommandResult write_setting(Core& core, const CommandLine& line, bool may_create) {
  const auto [key, value] = line;
  if (key.starts_with("secure."))
    return refuse("Failed. Cannot modify secure settings. Edit the settings file manually.");
  // With `foo` unset, "/set foo 1" stops here, while "/set -n foo 1" arrives with `may_create`
  // true and goes on.
  if (!may_create && !core.settings.get(key))
    return refuse("Failed. Use '/set -n <name> <value>' to create a new setting.");
  // A name holding "=" or a line break would come back from the settings file as other settings.
  if (!is_valid_setting_key(key)) return invalid_set();
  core.settings.set(key, value);
  return may_create ? CommandResult::answer(concat(key, " = ", value)) : answer("@1 = @2", key, value);
}

CommandResult set(Core& core, std::string_view /*caller*/, std::string_view param) {
  if (const auto line = cut_word_and_text(param)) {
    // "-n" counts only as the first word, so a value that mentions it is stored whole.
    const auto created = line->word == "-n" ? cut_word_and_text(line->rest) : std::nullopt;
    // "-n foo 1" is cut twice and gives key "foo", value "1" and leave to create. "-n foo" has too
    // little left for the second cut, so `created` stays empty and the line is taken as a plain
    // write to a key named "-n".
    return write_setting(core, created.value_or(*line), created.has_value());
  }
  const std::string_view key = trim(param);
  return key.empty() ? invalid_set() : answer("@1 = @2", key, core.settings.get(key).value_or(S("<not set>")));
}

struct ShutdownRequest {
  double delay = 0;
  bool reconnect = false;
  std::string_view message{};
};

// Tells the optional parts apart by trying the forms with "-r" in second place first. "60 -r Back
// soon" gives delay 60, reconnect and "Back soon"; "60 Back soon" gives the delay and the message;
// "-r Back soon" leaves the delay at 0. Text that fits none of the forms is a message as a whole.
// `message` points into `param`, so the result must not outlive that text.
ShutdownRequest read_shutdown_request(std::string_view param) {
  const auto [first, rest] = cut_first_word(param);
  const auto delay = to_number(first);
  if (rest.starts_with("-r ") || (delay && rest == "-r")) {
    return {.delay = delay.value_or(0), .reconnect = true, .message = cut_first_word(rest).rest};
  }
  if (delay) return {.delay = *delay, .message = rest};
  if (first == "-r") return {.reconnect = true, .message = rest};
  return {.message = param};
}

CommandResult shutdown(Core& core, std::string_view caller, std::string_view param) {
  const ShutdownRequest request = read_shutdown_request(param);
  // NaN or an infinity names no moment to shut down at.
  if (!std::isfinite(request.delay)) return CommandResult::invalid_usage();
  // Only an immediate shutdown is logged and announced here. A delay such as 60, or the -1 that
  // cancels, goes straight on to the server.
  if (request.delay == 0) {
    core.log.action("{} shuts down server", caller);
    core.server.chat_send_all("*** " + S("Server shutting down (operator request)."));
  }
  core.server.request_shutdown(trim(request.message), request.reconnect, request.delay);
  return {};
}

CommandResult clearobjects(Core& core, std::string_view caller, std::string_view param) {
  // An empty parameter passes the check below and leaves `full` false, so plain "/clearobjects"
  // means quick mode.
  const bool full = param == "full";
  if (!full && !param.empty() && param != "quick") return refuse("Invalid usage, see /help clearobjects.");

  core.log.action("{} clears objects ({} mode).", caller, full ? "full" : "quick");
  if (full) {
    core.server.chat_send_all(
        S("Clearing all objects. This may take a long time. You may experience a timeout. (by @1)", caller));
  }
  core.objects.clear_objects(full ? ClearObjectsMode::full : ClearObjectsMode::quick);
  core.log.action("Object clearing done.");
  core.server.chat_send_all("*** " + S("Cleared all objects."));
  return {};
}

CommandResult mods(Core& core, std::string_view /*caller*/, std::string_view /*param*/) {
  const Names names = core.mods.get_modnames();
  return names.empty() ? answer("No mods installed.") : CommandResult::answer(join(names, ", "));
}

CommandResult status(Core& core, std::string_view caller, std::string_view /*param*/) {
  // An empty status text is the sign that the command was switched off, so it becomes a refusal
  // and not a blank reply.
  const std::string text = core.server.get_server_status(caller, false);
  return text.empty() ? refuse("This command was disabled by a mod or game.") : CommandResult::answer(text);
}

// The handlers do not test privileges themselves; `.privs` in the row is the only place here that
// states one.
constexpr CommandRow commands[] = {
    {.name = "set",
     .params = "([-n] <name> <value>) | <name>",
     .description = "Set or read server configuration setting",
     .privs = "server",
     .run = set},
    {.name = "shutdown",
     .params = "[<delay_in_seconds> | -1] [-r] [<message>]",
     .description = "Shutdown server (-1 cancels a delayed shutdown, -r allows players to reconnect)",
     .privs = "server",
     .run = shutdown},
    {.name = "clearobjects",
     .params = "[full | quick]",
     .description = "Clear all objects in world",
     .privs = "server",
     .run = clearobjects},
    {.name = "mods", .description = "List mods installed on the server", .run = mods},
    {.name = "status", .description = "Show server status", .run = status},
};

}  // namespace

void register_server_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
