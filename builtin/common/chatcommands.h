#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/auth.h"
#include "engine/host.h"
#include "runtime/error.h"
#include "runtime/record.h"

namespace keldra {

/// What a command tells its caller. A command that returns nothing has succeeded silently.
struct CommandResult {
  bool success = true;
  std::optional<std::string> message{};

  static CommandResult answer(std::string message) { return {true, std::move(message)}; }
  static CommandResult failure(std::string message) { return {false, std::move(message)}; }
  /// The server answers with the command's help line.
  static CommandResult invalid_usage() { return {false, std::nullopt}; }
};

template <class Signature>
struct BasicChatCommandDef {
  /// The usage, as the help shows it after the name.
  Field<std::string> params{};
  Field<std::string> description{};
  /// What the caller must hold; only the server asks.
  Field<PrivilegeSet> privs{};
  CallbackField<Signature> func{};
  /// Set by registration.
  Field<Name> mod_origin{};

  KELDRA_RECORD(params, description, privs, func, mod_origin)
};

/// A command of the server: `name` is the caller's, who need not be online.
using ChatCommandDef = BasicChatCommandDef<CommandResult(std::string_view name, std::string_view param)>;
using ClientCommandDef = BasicChatCommandDef<CommandResult(std::string_view param)>;

template <class Def>
class ChatCommandRegistry {
 public:
  explicit ChatCommandRegistry(const Host& host) : command_host_(host) {}

  /// Shared, so that a command outlives its own unregistering.
  const TextMap<std::shared_ptr<Def>>& registered_chatcommands = commands_;

  /// A command of the same name is replaced.
  void register_chatcommand(std::string_view name, Def def) {
    def.mod_origin = command_host_.mods.current_origin();
    commands_.insert_or_assign(std::string(name), std::make_shared<Def>(std::move(def)));
  }

  void unregister_chatcommand(std::string_view name) {
    if (!erase_from(commands_, name)) {
      command_host_.log.warning("Not unregistering chatcommand {} because it doesn't exist.", name);
    }
  }

  void override_chatcommand(std::string_view name, const Def& redefinition) {
    const auto def = find_chatcommand(name);
    if (!def) fail("Attempt to override non-existent chatcommand {}", name);
    override_fields(*def, redefinition);
  }

  /// Null when there is no such command.
  std::shared_ptr<Def> find_chatcommand(std::string_view name) const {
    const auto* def = find_in(commands_, name);
    return def ? *def : nullptr;
  }

 private:
  Host command_host_;
  TextMap<std::shared_ptr<Def>> commands_;
};

/// A typed line, cut after its first word.
struct CommandLine {
  /// Empty when the line is empty or begins with a blank.
  std::string_view word{};
  /// What follows the blanks after the word.
  std::string_view rest{};
};

CommandLine cut_first_word(std::string_view line);

struct CommandOptions {
  /// The letters of all words such as "-t".
  std::string letters{};
  Strings arguments{};
  /// Set when the parameter cannot be read.
  std::optional<std::string> error{};
};

/// Sorts the words of `param` into options and arguments; `command` is named in the error.
CommandOptions getopts(std::string_view command, std::string_view param);

}  // namespace keldra
