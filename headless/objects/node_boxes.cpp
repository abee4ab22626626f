/*
 * Tells how a node blocks movement and lays out its boxes in world coordinates. solidity_of sorts
 * nodes into none, whole cube or boxes, and add_node_boxes is meant for the last kind: it picks
 * the boxes by the shape's type, turns them by param2 or adds arms towards matching neighbours,
 * and shifts them to the node's position.
 */
#include "headless/objects/node_boxes.h"

#include "headless/items/item_pattern.h"
#include "headless/map/node_levels.h"

namespace keldra::headless {
namespace {

constexpr double levels_per_node = 64;

struct Connection {
  Point direction;
  Boxes NodeBox::* boxes;
};

constexpr std::array<Connection, 6> connections{{
    {{0, 1, 0}, &NodeBox::connect_top},
    {{0, -1, 0}, &NodeBox::connect_bottom},
    {{0, 0, -1}, &NodeBox::connect_front},
    {{0, 0, 1}, &NodeBox::connect_back},
    {{-1, 0, 0}, &NodeBox::connect_left},
    {{1, 0, 0}, &NodeBox::connect_right},
}};

/// For the wallmounted values 2 to 5, the facing that turns `wall_side` to that wall.
constexpr std::array wall_facings{2, 0, 1, 3};

const NodeBox& shape_of(const NodeDef& def) { return def.collision_box.has_value() ? def.collision_box : def.node_box; }

/// Quarter turns about the node's own vertical axis, and then that axis tipped to one of six sides.
Vector turned(Vector v, int facedir) {
  // With facedir 5, one quarter turn takes (1, 0, 0) to (0, 0, -1), and tip 1 then takes that to
  // (0, 1, 0).
  for (int turns = facedir % 4; turns > 0; --turns) v = {v.z, v.y, -v.x};
  switch (facedir / 4) {
    case 1: return {v.x, -v.z, v.y};
    case 2: return {v.x, v.z, -v.y};
    case 3: return {v.y, -v.x, v.z};
    case 4: return {-v.y, v.x, v.z};
    case 5: return {-v.x, -v.y, v.z};
    default: return v;
  }
}

int facedir_of(Node node, const NodeDef& def) {
  const bool turns = *def.paramtype2 == ParamType2::facedir || *def.paramtype2 == ParamType2::colorfacedir;
  // Keeps the low five bits and folds them into 0 to 23, so that the tip is at most 5: 60 gives 28
  // and then 4.
  return turns ? node.param2 % 32 % 24 : 0;
}

}  // namespace

Solidity solidity_of(Name node, const BlockGrid& grid, const ItemTable& items) {
  const NodeDef* def = items.find_node(node);
  // Tested before the definition is used, since an unknown node has none.
  if (!def || node == grid.ignore()) return Solidity::cube;
  if (!def->walkable) return Solidity::none;
  return shape_of(*def).type == NodeBoxType::regular ? Solidity::cube : Solidity::boxes;
}

void add_node_boxes(std::vector<Obstacle>& obstacles, Point pos, const BlockGrid& grid, const ItemTable& items) {
  const Node node = grid.get(pos);
  // Can be dereferenced because solidity_of answers boxes only for a node that has a definition.
  const NodeDef& def = *items.find_node(node.name);
  const NodeBox& shape = shape_of(def);
  const auto add = [&](const Boxes& boxes, int facedir) {
    for (Box box : boxes) {
      // The level sets the top of the box: 32 of 64 gives 0, the middle of the node, and 64 gives
      // 0.5, its upper face.
      if (shape.type == NodeBoxType::leveled) box.y2 = level_of(node, def) / levels_per_node - 0.5;
      // Turning can swap which corner is the lower one, so the corners are sorted again.
      const Area bounds = sort(turned({box.x1, box.y1, box.z1}, facedir), turned({box.x2, box.y2, box.z2}, facedir));
      obstacles.push_back({{pos.vector() + bounds.minp, pos.vector() + bounds.maxp}, pos});
    }
  };

  if (shape.type == NodeBoxType::wallmounted) {
    const int wall = node.param2 % 8;
    if (wall < 2) add(wall == 0 ? shape.wall_top : shape.wall_bottom, 0);
    // Values 6 and 7 wrap round to the facings of 2 and 3.
    if (wall >= 2) add(shape.wall_side, wall_facings[(wall - 2) % wall_facings.size()]);
  } else if (shape.type == NodeBoxType::connected) {
    add(shape.fixed, 0);
    for (const Connection& connection : connections) {
      const Name neighbor = grid.get(pos + connection.direction).name;
      const auto names_it = [&](Name pattern) { return ItemPattern(pattern).matches(neighbor, items); };
      if (neighbor != grid.air() && std::ranges::any_of(*def.connects_to, names_it)) add(shape.*connection.boxes, 0);
    }
  } else {
    add(shape.fixed, facedir_of(node, def));
  }
}

}  // namespace keldra::headless
