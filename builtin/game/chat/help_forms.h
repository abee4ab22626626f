#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "builtin/common/chatcommands.h"

namespace keldra {

class Core;

/// The forms that list the chat commands and the privileges.
class HelpForms {
 public:
  explicit HelpForms(Core* core) : game_(core) {}

  void show_general_help_formspec(std::string_view name) { show_commands(name, 0, false); }
  void show_privs_help_formspec(std::string_view name);

 protected:
  void load_help_forms();

 private:
  /// The commands of each mod.
  using CommandTree = TextMap<TextMap<std::shared_ptr<const ChatCommandDef>>>;

  CommandTree build_command_tree() const;
  /// With `copy`, the command of the selected row is also sent to the player's chat.
  void show_commands(std::string_view name, double selected_row, bool copy);

  Core* game_;
  /// The commands as they stood at the first server step.
  std::optional<CommandTree> tree_;
};

}  // namespace keldra
