#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builtin/common/chatcommands.h"

// What the help commands of the server and the client share.
namespace keldra {

/// The options and at most one argument of a help command.
CommandOptions parse_help_request(std::string_view param);

/// How one environment words its help.
struct HelpVoice {
  /// What is typed before a command.
  char marker = '/';
  std::function<std::string(std::string_view names)> list_of_names{};
  std::string heading_of_all{};
  std::function<std::string(std::string_view name)> not_available{};
};

std::string format_help_line(char marker, std::string_view name, std::string_view params, std::string_view description);

/// The help in words: the names of the commands that `may_run`, their lines for "all", or the line
/// of one command.
template <class Def, class Filter>
CommandResult help_in_chat(const ChatCommandRegistry<Def>& registry, const Strings& arguments, const HelpVoice& voice,
                           Filter may_run) {
  const auto line_of = [&](std::string_view name, const Def& def) {
    return format_help_line(voice.marker, name, *def.params, *def.description);
  };

  if (!arguments.empty() && arguments.front() != "all") {
    const std::string& name = arguments.front();
    const auto def = registry.find_chatcommand(name);
    return def ? CommandResult::answer(line_of(name, *def)) : CommandResult::failure(voice.not_available(name));
  }

  Strings entries;
  for (const auto& [name, def] : registry.registered_chatcommands) {
    if (may_run(*def)) entries.push_back(arguments.empty() ? name : line_of(name, *def));
  }
  return CommandResult::answer(arguments.empty() ? voice.list_of_names(join(entries, " "))
                                                 : concat(voice.heading_of_all, "\n", join(entries, "\n")));
}

}  // namespace keldra
