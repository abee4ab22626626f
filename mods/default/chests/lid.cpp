/*
 * Runs the lid of a chest from the click that opens it to the moment the last player leaves it.
 * `open_lid` swaps in the open node, shows the form after a short delay and notes the player in
 * `open_chests`. Quitting the form or leaving the server leads to `chest_lid_close`, which takes
 * the note out and lowers the lid if nobody else has one for the same position.
 */
#include "mods/default/chests/chests.h"
#include "mods/default/forms.h"

namespace keldra::default_ {
namespace {

constexpr std::string_view form_name = "default:chest";
/// Seconds that the lid takes to move.
constexpr double lid_delay = 0.2;

Name opened(Name closed) { return Name(concat(closed, "_open")); }

}  // namespace

std::string Chests::get_chest_formspec(Vector pos) {
  // The player's first eight slots form the upper row; the lower list starts at index 8 and shows
  // the rest.
  return fmt::format(
      "size[8,9]"
      "list[nodemeta:{0};main;0,0.3;8,4;]"
      "list[current_player;main;0,4.85;8,1;]"
      "list[current_player;main;0,6.08;8,3;8]"
      "listring[nodemeta:{0};main]"
      "listring[current_player;main]{1}",
      concat(pos.x, ",", pos.y, ",", pos.z), get_hotbar_bg(0, 4.85));
}

bool Chests::chest_lid_obstructed(Vector pos) const {
  const NodeDef* above = core_.registered_nodes[core_.map.get_node(pos.above()).name];
  // A node without a definition counts as an obstacle.
  if (!above) return true;
  switch (above->drawtype) {
    case DrawType::airlike:
    case DrawType::signlike:
    case DrawType::torchlike: return false;
    case DrawType::nodebox: return above->paramtype2 != ParamType2::wallmounted;
    default: return true;
  }
}

void Chests::open_lid(Vector pos, Node node, WorldObject clicker, Name closed, const ChestTraits& traits) {
  if (!clicker->is_player()) return;
  const std::string& name = clicker->get_player_name();
  // One chest at a time: the one opened before is closed, or its lid would stay up with nobody at it.
  if (const OpenChest* earlier = find_in(open_chests, name); earlier && earlier->pos != pos) chest_lid_close(name);

  play_lid_sound(pos, traits.sound_open);
  // Under an obstacle the chest keeps its closed node, but the form opens all the same.
  // `swap_node` leaves the metadata alone, so the items survive, and `param2` keeps the chest's
  // direction.
  if (!chest_lid_obstructed(pos)) core_.map.swap_node(pos, {.name = opened(closed), .param2 = node.param2});
  core_.after(lid_delay, [this, name, pos] { core_.server.show_formspec(name, form_name, get_chest_formspec(pos)); });
  open_chests[name] = {.pos = pos, .sound = traits.sound_close, .swap = closed};
}

void Chests::chest_lid_close(std::string_view player_name) {
  const auto entry = open_chests.find(player_name);
  if (entry == open_chests.end()) return;
  // The entry goes before `is_in_use` is asked, or the player's own visit would keep the lid up.
  // With two players at one chest, the first to leave changes nothing.
  const OpenChest chest = std::move(open_chests.extract(entry).mapped());
  if (is_in_use(chest.pos)) return;

  play_lid_sound(chest.pos, chest.sound);
  core_.after(lid_delay, [this, pos = chest.pos, closed = chest.swap] {
    // Meanwhile the chest may have gone, or have been opened again: a dug chest never comes back, and a lid
    // opened again within the delay stays open.
    const Node node = core_.map.get_node(pos);
    // The name also rules out a chest that was obstructed and so never changed its node.
    if (node.name == opened(closed) && !is_in_use(pos))
      core_.map.swap_node(pos, {.name = closed, .param2 = node.param2});
  });
}

bool Chests::is_in_use(Vector pos) const {
  return std::ranges::any_of(open_chests, [pos](const auto& entry) { return entry.second.pos == pos; });
}

void Chests::play_lid_sound(Vector pos, const std::string& sound) {
  core_.effects.sound_play(sound, {.pos = pos, .gain = 0.3, .max_hear_distance = 10});
}

void Chests::watch_players() {
  core_.register_on_player_receive_fields(
      [this](WorldObject player, std::string_view formname, const FormFields& fields) -> Verdict {
        const std::string& name = player->get_player_name();
        // Other forms, and fields sent while the form stays open, are passed on to the remaining
        // handlers.
        if (formname != form_name || !fields.contains("quit") || !open_chests.contains(name)) return std::nullopt;
        chest_lid_close(name);
        return true;
      });
  // A player who disconnects may send no `quit`, and the entry would hold the lid open.
  core_.register_on_leaveplayer([this](WorldObject player) { chest_lid_close(player->get_player_name()); });
}

}  // namespace keldra::default_
