/*
 * Moves players to coordinates or next to another player. The text is read as coordinates, then as
 * one player name, and last as a player name followed by a destination, which takes the extra
 * "bring" privilege. All forms end in one of two functions that look the player up, refuse one who
 * is attached to an object, check the map bounds and only then set the position.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"

namespace keldra {
namespace {

constexpr double map_bound = 31007;

// The largest coordinate by absolute value decides, and the bound itself still counts as inside:
// 31007 passes, 31007.5 does not.
bool is_inside_map(Vector pos) { return std::max({std::abs(pos.x), std::abs(pos.y), std::abs(pos.z)}) <= map_bound; }

CommandResult out_of_bounds() { return refuse("Cannot teleport out of map bounds!"); }
CommandResult not_online(std::string_view name) { return refuse("Cannot get player with name @1.", name); }
CommandResult attached(std::string_view name) { return refuse("Cannot teleport, @1 is attached to an object!", name); }

// Tries the four horizontal neighbours in the order +x, -x, +z, -z and takes the first whose node
// is known, registered and not walkable. For a target at 10,5,10 with a walkable node on the +x
// side and air on the -x side, the result is 9,5,10. If none fits, the target's own position comes
// back.
Vector find_free_position_near(const Core& core, Vector pos) {
  for (const Vector side : {Vector{1, 0, 0}, Vector{-1, 0, 0}, Vector{0, 0, 1}, Vector{0, 0, -1}}) {
    const auto node = core.map.get_node_or_nil(pos + side);
    const NodeDef* def = node ? core.registered_nodes[node->name] : nullptr;
    if (def && !def->walkable && is_inside_map(pos + side)) return pos + side;
  }
  return pos;
}

CommandResult teleport_to_pos(Core& core, std::string_view name, Vector pos) {
  if (!is_inside_map(pos)) return out_of_bounds();
  const WorldObject player = core.objects.get_player_by_name(name);
  if (!player) return not_online(name);
  if (player->get_attach()) return attached(name);
  player->set_pos(pos);
  return answer("Teleporting @1 to @2.", name, pos_to_string(pos, 1));
}

CommandResult teleport_to_player(Core& core, std::string_view name, std::string_view target_name) {
  if (name == target_name) return refuse("One does not teleport to oneself.");
  const WorldObject player = core.objects.get_player_by_name(name);
  if (!player) return refuse("Cannot get teleportee with name @1.", name);
  if (player->get_attach()) return attached(name);
  const auto target = position_of(core, target_name);
  if (!target) return refuse("Cannot get target player with name @1.", target_name);

  const Vector pos = find_free_position_near(core, *target);
  // The neighbours were checked against the bounds, but the fallback to the target's own position
  // was not, so the test is needed here too.
  if (!is_inside_map(pos)) return out_of_bounds();
  player->set_pos(pos);
  return answer("Teleporting @1 to @2 at @3.", name, target_name, pos_to_string(pos, 1));
}

bool is_one_word(std::string_view text) { return !text.empty() && text.find(' ') == std::string_view::npos; }

// Coordinates are read against the position of the player being moved, not the caller's. A
// malformed destination is answered with the usage before the privilege is looked at.
CommandResult bring(Core& core, std::string_view caller, std::string_view name, std::string_view destination) {
  std::optional<Vector> pos;
  if (const auto coordinates = TypedCoordinates::cut(destination)) {
    const auto reference = position_of(core, name);
    if (!reference) return not_online(name);
    pos = coordinates->read(reference);
  }
  if (!pos && !is_one_word(destination)) return CommandResult::invalid_usage();

  if (!core.has_privilege(caller, "bring")) {
    return refuse("You don't have permission to teleport other players (missing privilege: @1).", "bring");
  }
  return pos ? teleport_to_pos(core, name, *pos) : teleport_to_player(core, name, destination);
}

CommandResult teleport(Core& core, std::string_view caller, std::string_view param) {
  if (const auto coordinates = TypedCoordinates::cut(param)) {
    if (const auto pos = coordinates->read(position_of(core, caller))) return teleport_to_pos(core, caller, *pos);
  }
  // "sam" takes the caller to sam, while "sam kim" holds a space and falls through to `bring`,
  // which takes sam to kim. Empty text is not one word either; it ends below with an empty name
  // and the usage reply.
  if (is_one_word(param)) return teleport_to_player(core, caller, param);
  const auto [name, destination] = cut_first_word(param);
  return name.empty() ? CommandResult::invalid_usage() : bring(core, caller, name, destination);
}

constexpr CommandRow commands[] = {
    {.name = "teleport",
     .params = "<X>,<Y>,<Z> | <to_name> | <name> <X>,<Y>,<Z> | <name> <to_name>",
     .description = "Teleport to position or player",
     .privs = "teleport",
     .run = teleport},
};

}  // namespace

void register_teleport_command(Core& core) { register_commands(core, commands); }

}  // namespace keldra
