/*
 * Finds nodes that have lost their hold and sets them moving. Placing, digging and punching lead
 * to check_for_falling, which walks the neighbours and has check_single_for_falling turn each into
 * an entity, drop it as items or leave it. A position that changed becomes a new centre, so one
 * dig can bring down a whole column. spawn_falling_node makes the same entity without asking for
 * group or room.
 */
#include "builtin/game/falling/falling.h"

#include <array>

#include "builtin/game/core.h"
#include "builtin/game/falling/attached.h"
#include "builtin/game/falling/falling_node.h"

namespace keldra {
namespace {

const Name falling_group = "falling_node";
const Name float_group = "float";

/// The node above comes last, so that a column is examined from the bottom up.
constexpr std::array<Vector, 11> check_for_falling_neighbors = {{
    {-1, -1, 0},
    {1, -1, 0},
    {0, -1, -1},
    {0, -1, 1},
    {0, -1, 0},
    {-1, 0, 0},
    {1, 0, 0},
    {0, 0, 1},
    {0, 0, -1},
    {0, 0, 0},
    {0, 1, 0},
}};

WorldObject convert_to_falling_node(Core& core, Vector pos, Node node) {
  const WorldObject object = core.objects.add_entity(pos, "__builtin:falling_node");
  auto* falling = object.as<FallingNode>();
  // The node is still in the map here, so a failed spawn loses nothing.
  if (!falling) return {};

  play_fall_sound(core, pos, node);
  // Level and metadata have to be read before remove_node below takes the node away.
  falling->set_node({.node = node, .level = core.map.get_node_level(pos), .meta = core.map.get_meta(pos).to_table()});
  core.map.remove_node(pos);
  return object;
}

bool has_room_below(const Core& core, Vector pos, const NodeDef& def) {
  const Vector below = pos.below();
  const auto node = core.map.get_node_or_nil(below);
  const NodeDef* ground = node ? core.registered_nodes[node->name] : nullptr;
  // No known node below means no room, so nothing falls towards a place that cannot be judged.
  if (!ground) return false;
  // A node rests on its own kind, unless that is leveled and not yet full: a level of 40 with a
  // maximum of 64 still has room.
  if (ground == &def) {
    return def.paramtype2 == ParamType2::leveled && core.map.get_node_level(below) < core.map.get_node_max_level(below);
  }
  return (!ground->walkable || ground->buildable_to) && (def.group(float_group) == 0 || !ground->is_liquid());
}

}  // namespace

WorldObject spawn_falling_node(Core& core, Vector pos) {
  const Node node = core.map.get_node(pos);
  if (node.name == CONTENT_AIR || node.name == CONTENT_IGNORE) return {};
  return convert_to_falling_node(core, pos, node);
}

bool check_single_for_falling(Core& core, Vector pos) {
  const Node node = core.map.get_node(pos);
  const NodeDef* def = core.registered_nodes[node.name];
  if (!def) return false;

  if (def->group(falling_group) != 0 && has_room_below(core, pos, *def)) {
    return static_cast<bool>(convert_to_falling_node(core, pos, node));
  }
  // Comes second, so a node in both groups falls as an entity when there is room below.
  if (is_attached_node(*def) && !check_attached_node(core, pos, node)) {
    drop_attached_node(core, pos);
    return true;
  }
  return false;
}

void check_for_falling(Core& core, Vector pos) {
  // Depth first, on a stack of its own: a column may be of any height.
  struct Visit {
    Vector centre;
    std::size_t next_neighbour = 0;
  };
  std::vector<Visit> interrupted;
  Visit visit{pos.round()};
  while (true) {
    if (visit.next_neighbour < check_for_falling_neighbors.size()) {
      const Vector neighbour = visit.centre + check_for_falling_neighbors[visit.next_neighbour++];
      // The saved visit has already moved on to its next neighbour, so it resumes after this one.
      // With sand at heights 6 and 7 above a hole at 5, centre 5 frees 6, and centre 6 then frees
      // 7.
      if (check_single_for_falling(core, neighbour)) interrupted.push_back(std::exchange(visit, {neighbour}));
    } else if (interrupted.empty()) {
      return;
    } else {
      visit = interrupted.back();
      interrupted.pop_back();
    }
  }
}

void load_falling(Core& core) {
  register_falling_node_entity(core);
  const auto check = [&core](Vector pos) { check_for_falling(core, pos); };
  core.register_on_placenode(check);
  core.register_on_dignode(check);
  core.register_on_punchnode(check);
}

}  // namespace keldra
