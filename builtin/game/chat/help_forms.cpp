/*
 * Builds the forms for commands and privileges as formspec strings and redraws the command form on
 * clicks. load_help_forms must have run for that: it plans the building of the command tree and
 * hooks the handler for the clicked row. Each drawing starts from the tree and the player's
 * current privileges, so no state per player is kept; the selected row comes with the event.
 */
#include "builtin/game/chat/help_forms.h"

#include "builtin/common/builtin_texts.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"

namespace keldra {
namespace {

using builtin_texts::S;

constexpr std::string_view commands_form = "__builtin:help_cmds";
constexpr std::string_view privileges_form = "__builtin:help_privs";

constexpr std::string_view header_color = "#FFF";
constexpr std::string_view mod_color = "#7AF";
constexpr std::string_view held_color = "#7F7";
constexpr std::string_view lacking_color = "#BBB";

std::string escaped(std::string_view text) { return formspec_escape(S(text)); }

/// `name` goes in as it is.
std::string row(std::string_view color, int depth, std::string_view name, std::string_view text) {
  // Four cells, in the order of the tablecolumns in list_form: color, depth, name, text. An
  // unescaped comma in a cell would shift those that follow.
  return concat(color, ",", depth, ",", name, ",", formspec_escape(text));
}

std::string list_form(std::string_view title, double height, const Strings& rows, double selected_row,
                      std::string_view below_list = "") {
  return concat("size[13,6.5]",                                                                  //
                "label[0,-0.1;", escaped(title), "]",                                            //
                "tablecolumns[color;tree;text;text]",                                            //
                "table[0,0.5;12.8,", height, ";list;", join(rows, ","), ";", selected_row, "]",  //
                below_list,                                                                      //
                "button_exit[5,6;3,1;quit;", escaped("Close"), "]");
}

}  // namespace

void HelpForms::load_help_forms() {
  // Put off to the first step, so that commands registered while the mods load are in the tree.
  game_->after(0, [this] { tree_ = build_command_tree(); });
  game_->register_on_player_receive_fields(
      [this](WorldObject player, std::string_view formname, const FormFields& fields) {
        // Closing the form also sends fields; without the test for "quit" it could open again at
        // once.
        if (formname != commands_form || fields.contains("quit")) return;
        const TableEvent event = explode_table_event(fields.get("list"));
        // A single click redraws with the description, a double click (DCL) copies the command as
        // well; INV selects no row.
        if (event.type != "INV") show_commands(player->get_player_name(), event.row, event.type == "DCL");
      });
}

HelpForms::CommandTree HelpForms::build_command_tree() const {
  CommandTree tree;
  for (const auto& [name, def] : game_->registered_chatcommands) tree[def->mod_origin->str()][name] = def;
  return tree;
}

void HelpForms::show_commands(std::string_view name, double selected_row, bool copy) {
  Strings rows{row(header_color, 0, escaped("Command"), S("Parameters"))};
  std::string description = concat(S("For more information, click on any entry in the list."), "\n",
                                   S("Double-click to copy the entry to the chat history."));

  // Before the first step tree_ is empty, and a tree is built for this one drawing.
  for (const auto& [mod, commands] : tree_ ? *tree_ : build_command_tree()) {
    rows.push_back(row(mod_color, 0, formspec_escape(mod), ""));
    for (const auto& [command, def] : commands) {
      rows.push_back(
          row(check_player_privs(*game_, name, def->privs) ? held_color : lacking_color, 1, command, *def->params));
      // Right after push_back the size is the row's number counted from 1: header 1, first mod 2,
      // its first command 3. A click on row 3 thus matches that command, while 0, the header and
      // mod rows match none and leave the general hint.
      if (static_cast<double>(rows.size()) != selected_row) continue;
      description = def->description;
      if (copy)
        game_->server.chat_send_player(name, S("Command: @1 @2", colorize("#0FF", "/" + command), *def->params));
    }
  }

  const std::string details =
      concat("box[0,4.5;12.8,1.4;#000]textarea[0.3,4.55;13.05,1.6;;;", formspec_escape(description), "]");
  game_->server.show_formspec(
      name, commands_form, list_form("Available commands: (see also: /help <cmd>)", 3.8, rows, selected_row, details));
}

void HelpForms::show_privs_help_formspec(std::string_view name) {
  const PrivilegeSet held = game_->server.get_player_privs(name);
  Strings rows{row(header_color, 0, escaped("Privilege"), S("Description"))};
  for (const auto& [priv, def] : game_->registered_privileges) {
    rows.push_back(row(held.contains(priv) ? held_color : lacking_color, 0, priv, *def.description));
  }
  // Row 0 selects nothing, and the handler ignores clicks here, as it takes only the command form.
  game_->server.show_formspec(name, privileges_form, list_form("Available privileges:", 5.4, rows, 0));
}

}  // namespace keldra
