/*
 * Works out where the rails lead from a given node. get_rail_direction tries the possible
 * directions in order of preference, and check_front_up_down finds the slope for each by asking
 * is_rail. pathfinder repeats this node by node to tell whether a cart has kept to the rails.
 * Track remembers nothing between calls, so the caller carries the last switch along.
 */
#include "mods/carts/track.h"

#include "builtin/game/voxelarea.h"

namespace keldra::carts {
namespace {

const Name rail_group = "rail";
const Name connection_group = "connect_to_raillike";

// (1, 0, 0) gives (0, 0, 1), and (0, 0, 1) gives (-1, 0, 0). The slope is dropped, and a diagonal
// has no left.
Vector left_of(Vector dir) { return dir.x != 0 && dir.z != 0 ? Vector::zero() : Vector{-dir.z, 0, dir.x}; }

/// Loads the node if need be.
Name stored_node_name(Map& map, Vector pos) {
  if (const auto node = map.get_node_or_nil(pos)) return node->name;
  const VoxelManip buffer = map.read_from_map({pos, pos});
  const VoxelArea area(buffer.area);
  // A position outside the area that was read counts as CONTENT_IGNORE.
  return area.containsp(pos) ? buffer[area.indexp(pos)].name : CONTENT_IGNORE;
}

}  // namespace

Vector velocity_to_dir(Vector v) {
  const Vector signs = v.apply(get_sign);
  // The larger horizontal part wins and a tie goes to z: (3, -1, 0.2) becomes (1, -1, 0).
  return std::abs(v.x) > std::abs(v.z) ? Vector{signs.x, signs.y, 0} : Vector{0, signs.y, signs.z};
}

int railtype_at(const Core& core, Vector pos) {
  return core.get_item_group(core.map.get_node(pos).name, connection_group);
}

bool Track::is_rail(Vector pos) const {
  // An unregistered node has no definition and is no rail.
  const ItemDef* def = core_.registered_items[stored_node_name(core_.map, pos.round())];
  return def && def->group(rail_group) != 0 && (!railtype_ || def->group(connection_group) == *railtype_);
}

std::optional<Vector> Track::check_front_up_down(Vector pos, Vector dir, bool check_up) const {
  // The first match wins, so level rail is preferred to a climb and a climb to a descent.
  for (const double slope : {0, 1, -1}) {
    dir.y = slope;
    if ((slope != 1 || check_up) && is_rail(pos + dir)) return dir;
  }
  return std::nullopt;
}

Way Track::get_rail_direction(Vector pos, Vector dir, Switch old_switch) const {
  pos = pos.round();
  const auto along = [&](Vector direction) { return check_front_up_down(pos, direction, true); };
  const auto aside = [&](bool open, Vector side) {
    // Side turns never lead upwards.
    return open ? check_front_up_down(pos, side, false) : std::nullopt;
  };
  const Vector left = left_of(dir);
  const Vector right = -left;
  // A side taken by key at the last rail is closed for this decision, so a held key does not turn
  // the cart twice running.
  const bool left_open = !keys_ || old_switch != Switch::left;
  const bool right_open = !keys_ || old_switch != Switch::right;
  const PlayerControl held = keys_.value_or(PlayerControl());

  // On a slope, a driver's keys count only where the rails do not go on.
  const bool straight_first = keys_ && dir.y != 0;
  if (const auto way = straight_first ? along(dir) : std::nullopt) return {*way};
  if (const auto way = aside(left_open && held.left, left)) return {*way, Switch::left};
  if (const auto way = aside(right_open && held.right, right)) return {*way, Switch::right};

  if (const auto way = straight_first ? std::nullopt : along(dir)) return {*way};
  // Bends are followed without a key, left before right. A held side has already been tried above.
  if (const auto way = aside(left_open && !held.left, left)) return {*way};
  if (const auto way = aside(right_open && !held.right, right)) return {*way};
  if (const auto way = old_switch == Switch::none ? along(-dir) : std::nullopt) return {*way};
  return {};
}

std::optional<Course> Track::pathfinder(Vector pos, Course old, int nodes, Switch old_switch) const {
  pos = pos.round();
  if (pos == old.pos) return std::nullopt;

  Course course{old.pos.round(), old.dir};
  for (int walked = 0; walked < nodes; ++walked) {
    // Replacing `none` with `forwards_only` keeps the walk from turning back on itself at a dead
    // end.
    const Way way =
        get_rail_direction(course.pos, course.dir, old_switch == Switch::none ? Switch::forwards_only : old_switch);
    course = {course.pos + way.dir, way.dir};
    old_switch = way.chosen;
    if (way.dir == Vector::zero()) break;
    // The cart's node lies on the route, so it needs no correction. From x = 0 heading for +x on
    // straight rail, a cart at x = 2 is found on the second pass.
    if (course.pos == pos) return std::nullopt;
  }
  return course;
}

}  // namespace keldra::carts
