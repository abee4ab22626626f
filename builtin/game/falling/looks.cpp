/*
 * Works out how the falling entity looks, from the node's definition and `param2`.
 * falling_node_properties chooses a flat sprite for torches and signs, an item picture for other
 * visible nodes, and a collision box of its own where the node has exactly one fixed box.
 * falling_node_rotation picks the turn that matches the placed node. The tables count in quarter
 * turns, which are multiplied into radians only on return.
 */
#include "builtin/game/falling/looks.h"

#include <array>
#include <numbers>

#include "builtin/game/item/drops.h"
#include "builtin/game/item_s.h"

namespace keldra {
namespace {

using enum DrawType;

constexpr double quarter_turn = std::numbers::pi / 2;

// Pitch, yaw and roll, in quarter turns.
// clang-format off
constexpr std::array<Vector, 24> facedir_to_euler = {{
    { 0,  0, 0}, { 0, -1, 0}, { 0,  2, 0}, { 0,  1, 0},
    {-1,  1, 1}, { 2,  1, 1}, { 1,  1, 1}, { 0,  1, 1},
    { 1, -1, 1}, { 0, -1, 1}, {-1, -1, 1}, { 2, -1, 1},
    { 0,  0, 1}, {-1,  0, 1}, { 2,  0, 1}, { 1,  0, 1},
    { 2,  2, 1}, { 1,  2, 1}, { 0,  2, 1}, {-1,  2, 1},
    { 2,  2, 0}, { 2, -1, 0}, { 2,  0, 0}, { 2,  1, 0},
}};
// Indexed by wall number, 0 to 7, like the table below; the last two entries mean no turn.
constexpr std::array<Vector, 8> solid_on_wall = {{{1, 0}, {-1, 2}, {0, 1}, {0, -1}, {0, 2}, {0, 0}, {}, {}}};
constexpr std::array<Vector, 8> other_on_wall = {{{0, 0}, { 2, 2}, {1, 1}, {1, -1}, {1, 2}, {1, 0}, {}, {}}};
// clang-format on

bool is_any_of(DrawType drawtype, std::initializer_list<DrawType> choices) {
  return std::ranges::find(choices, drawtype) != choices.end();
}

ObjectProperties sprite_picture(const NodeDef& def) {
  const double scale = def.visual_scale;
  ObjectProperties picture{.visual = "upright_sprite", .visual_size = VisualSize{scale, scale, scale}};
  if (!def.tiles->empty()) {
    const std::string& front = def.tiles->front().texture();
    const std::string mirrored = concat("(", front, ")^[transformFX");
    // The two textures are the two faces of the sprite, and a torch has them the other way round
    // from a sign.
    picture.textures = def.drawtype == torchlike ? Strings{mirrored, front} : Strings{front, mirrored};
  }
  return picture;
}

ObjectProperties item_picture(const NodeDef& def, Node node) {
  // Dividing by the wield scale cancels its effect on the picture: a `visual_scale` of 1 and a
  // `wield_scale` of 2 give 0.3335 on that axis.
  const Vector size = Vector::all(def.visual_scale * falling_node_scale).divide(def.wield_scale);
  return {
      .visual_size = VisualSize{size.x, size.y, size.z},
      .wield_item =
          is_colored_paramtype(def.paramtype2) ? itemstring_with_palette(node.name, node.param2) : node.name.str(),
  };
}

std::optional<Box> single_box(const NodeDef& def, int level) {
  const NodeBox& shape = def.node_box;
  const bool has_fixed_part = shape.type != NodeBoxType::regular && shape.type != NodeBoxType::wallmounted;
  // Shapes of several boxes get none here, as the entity can have just one collision box.
  if (def.drawtype != nodebox || !has_fixed_part || shape.fixed.size() != 1) return std::nullopt;
  Box box = *shape.fixed.begin();
  // The level counts in 64ths of a node from the bottom: 16 puts the top at -0.25, and 64 at 0.5.
  if (def.paramtype2 == ParamType2::leveled && level > 0) box.y2 = -0.5 + level / 64.0;
  return box;
}

/// In quarter turns.
Vector wall_rotation(DrawType drawtype, int wall) {
  // `wall` must be within 0 to 7, which the caller ensures with floored_mod. A sign on wall 1
  // starts from {2, 2, 0} and ends at {1, 1, 0}.
  Vector turns = is_any_of(drawtype, {nodebox, mesh}) ? solid_on_wall[wall] : other_on_wall[wall];
  const bool is_level = wall <= 1;
  if (drawtype == signlike) {
    turns.x -= 1;
    if (is_level) turns.y += wall == 0 ? 1 : -1;
  } else if (is_any_of(drawtype, {mesh, normal, nodebox})) {
    (is_level ? turns.z : turns.y) += 2;
  }
  return turns;
}

Vector yaw_in_steps(int steps, int steps_per_turn) {
  // The floored remainder keeps negative steps in range: -60 of 240 becomes 180, three quarters of
  // a turn.
  return {0, 2 * std::numbers::pi * floored_mod(steps, steps_per_turn) / steps_per_turn, 0};
}

}  // namespace

ObjectProperties falling_node_properties(const NodeDef& def, const CarriedNode& carried) {
  ObjectProperties properties;
  if (def.drawtype != airlike) {
    properties = is_any_of(def.drawtype, {torchlike, signlike}) ? sprite_picture(def) : item_picture(def, carried.node);
    properties.is_visible = true;
    properties.glow = *def.light_source;
  }
  if (const auto box = single_box(def, carried.level)) properties.collisionbox = *box;
  return properties;
}

std::optional<Vector> falling_node_rotation(const NodeDef& def, int param2) {
  const DrawType drawtype = def.drawtype;
  const ParamType2 type = def.paramtype2;
  // A torch is turned by an eighth whatever its `param2` is.
  if (drawtype == torchlike) return Vector{0, quarter_turn / 2, 0};
  // The remaining drawtypes are turned only if `param2` is set and they have no wield image of
  // their own.
  if (!is_any_of(drawtype, {signlike, mesh, normal, nodebox}) && (param2 == 0 || !def.wield_image->empty())) {
    return std::nullopt;
  }

  // Only the lowest five bits hold the direction, and the second remainder keeps 24 to 31 inside
  // the table: 35 gives entry 3, and 30 gives entry 6.
  if (is_facedir(type)) return facedir_to_euler[floored_mod(param2, 32) % 24] * quarter_turn;
  if (!is_any_of(drawtype, {plantlike, plantlike_rooted}) && (is_wallmounted(type) || drawtype == signlike)) {
    // A sign that is not wallmounted is treated as if it were on wall 1.
    return wall_rotation(drawtype, is_wallmounted(type) ? floored_mod(param2, 8) : 1) * quarter_turn;
  }
  // One step is 1.5 degrees, counted from `place_param2`: 60 steps past it are a quarter turn.
  if (drawtype == mesh && type == ParamType2::degrotate) return yaw_in_steps(param2 - def.place_param2, 240);
  // The direction is in the lowest five bits here, in steps of 15 degrees: 38 gives 6, a quarter
  // turn when `place_param2` is 0.
  if (drawtype == mesh && type == ParamType2::colordegrotate)
    return yaw_in_steps(param2 % 32 - def.place_param2 % 32, 24);
  return std::nullopt;
}

}  // namespace keldra
