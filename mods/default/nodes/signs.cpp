/*
 * Registers the wall signs and handles the text that players write on them. Each row of the table
 * in register_signs becomes a node through register_sign, which attaches two callbacks. One stores
 * the input form in the node's metadata when the sign is built; the other hands submitted fields
 * to write_on_sign, which stores the text in that same metadata. The callbacks hold Core and
 * ActionLog by reference, so both objects must outlive the registered nodes.
 */
#include "builtin/game/protection.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

// Compared with size(), so it counts bytes: a character that takes three bytes in UTF-8 uses up
// three of the 512. A text of exactly 512 bytes still passes.
constexpr std::size_t max_text_size = 512;

struct SignRow {
  const char* material = "";
  const char* description = "";
  Groups groups{};
  NodeSounds sounds{};
};

/// Keeps a player from forging log lines, or from sending commands to the operator's terminal.
std::string escape_controls(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\n') {
      escaped += "\\n";
    } else if ((c >= '\0' && c < ' ') || c == '\x7f') {
      // Three decimal digits: a tab, 9, becomes \009 and an escape, 27, becomes \027. The test for
      // c >= '\0' matters where char is signed, because the bytes of a UTF-8 character are then
      // negative and would otherwise count as controls.
      escaped += fmt::format("\\{:03}", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void write_on_sign(Core& core, const ActionLog& log, Vector pos, const FormFields& fields, WorldObject sender) {
  const std::string& name = sender->get_player_name();
  // Comes before the fields are read, so a refused player changes neither the log nor the sign.
  if (refuse_if_protected(core, pos, name)) return;
  const auto text = fields.get("text");
  if (!text) return;
  if (text->size() > max_text_size) return core.server.chat_send_player(name, S("Text too long"));

  // Only the log gets the escaped form; the metadata below keeps the text as it was typed.
  log.log_player_action(sender, concat("wrote \"", escape_controls(*text), "\" to the sign at"), pos);
  NodeMetadata& meta = core.map.get_meta(pos);
  meta.set_string("text", *text);
  // An empty text clears the label, which would otherwise show a bare pair of quotes.
  meta.set_string("infotext", text->empty() ? "" : S("\"@1\"", *text));
}

void register_sign(Core& core, const ActionLog& log, const SignRow& row) {
  const std::string name = concat("sign_wall_", row.material);
  NodeDef def = wall_fixture(row.description, texture_of("sign_", row.material), row.groups, row.sounds);
  def.drawtype = DrawType::nodebox;
  def.tiles = Tiles{texture_of(name)};
  def.use_texture_alpha = "opaque";
  // A plate one sixteenth thick, 14/16 by 10/16 wide, lying against whichever face the sign is
  // attached to.
  def.node_box = NodeBox{.type = NodeBoxType::wallmounted,
                         .wall_top = Box{-0.4375, 0.4375, -0.3125, 0.4375, 0.5, 0.3125},
                         .wall_bottom = Box{-0.4375, -0.5, -0.3125, 0.4375, -0.4375, 0.3125},
                         .wall_side = Box{-0.5, -0.3125, -0.4375, -0.4375, 0.3125, 0.4375}};
  def.legacy_wallmounted = true;
  // The field is called "text" because write_on_sign asks for that name, and ${text} fills it from
  // the metadata key of the same name, so a reopened form shows the current text. Rename all of
  // them together.
  def.on_construct = [&core](Vector pos) { core.map.get_meta(pos).set_string("formspec", "field[text;;${text}]"); };
  def.on_receive_fields = [&core, &log](Vector pos, std::string_view, const FormFields& fields, WorldObject sender) {
    write_on_sign(core, log, pos, fields, sender);
  };
  core.register_node(full_name(name), std::move(def));
}

}  // namespace

void register_signs(Core& core, const ActionLog& log) {
  const SignRow signs[] = {
      {.material = "wood",
       .description = "Wooden Sign",
       .groups = {{"choppy", 2}, {"attached_node", 1}, {"flammable", 2}, {"oddly_breakable_by_hand", 3}},
       .sounds = node_sound_wood_defaults()},
      {.material = "steel",
       .description = "Steel Sign",
       .groups = {{"cracky", 2}, {"attached_node", 1}},
       .sounds = node_sound_metal_defaults()},
  };
  for (const SignRow& row : signs) register_sign(core, log, row);
}

}  // namespace keldra::default_
