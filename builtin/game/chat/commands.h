#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "builtin/common/builtin_texts.h"
#include "builtin/common/chatcommands.h"
#include "engine/vector.h"

// The built-in commands of the server, a file for each subject, and what those files share.
namespace keldra {

class Core;

using builtin_texts::S;

/// Success, with a translated message.
template <class... Args>
CommandResult answer(std::string_view text, const Args&... arguments) {
  return CommandResult::answer(S(text, arguments...));
}

/// Failure, with a translated message.
template <class... Args>
CommandResult refuse(std::string_view text, const Args&... arguments) {
  return CommandResult::failure(S(text, arguments...));
}

/// One built-in command. Its texts are translated when it is registered.
struct CommandRow {
  const char* name = "";
  std::string_view params{};
  const char* description = "";
  /// Separated by commas.
  const char* privs = "";
  CommandResult (*run)(Core& core, std::string_view caller, std::string_view param) = nullptr;
};

void register_commands(Core& core, std::span<const CommandRow> rows);

void register_help_command(Core& core);
void register_privilege_commands(Core& core);
void register_account_commands(Core& core);
void register_teleport_command(Core& core);
void register_area_commands(Core& core);
void register_time_commands(Core& core);
void register_server_commands(Core& core);
void register_rollback_commands(Core& core);
void register_item_commands(Core& core);
void register_player_commands(Core& core);

/// A word, exactly one blank, and at least one more character; blanks before the word are skipped.
std::optional<CommandLine> cut_word_and_text(std::string_view param);

/// Three coordinates as a player types them: "1,2,3", "1 2 3", "~ ~5 ~".
struct TypedCoordinates {
  std::string_view x{};
  std::string_view y{};
  std::string_view z{};

  /// Nothing unless all of `text` has that shape; whether the parts are numbers is not asked yet.
  static std::optional<TypedCoordinates> cut(std::string_view text);
  std::optional<Vector> read(std::optional<Vector> relative_to) const;
};

/// Nothing for a caller who is not online.
std::optional<Vector> position_of(const Core& core, std::string_view name);

}  // namespace keldra
