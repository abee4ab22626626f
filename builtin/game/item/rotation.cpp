/*
 * Places nodes turned to suit the face that is pointed at, and finds the exact point on a face
 * that a player looks at. `rotate_and_place` lets the pointed node answer the click first, then
 * turns surface and facing into a param2 and leaves the placing to the `item_place_node` hook.
 * `rotate_node` calls it with settings read from the player.
 */
#include "builtin/game/item/rotation.h"

#include <array>

#include "builtin/game/core.h"
#include "builtin/game/item/placing.h"
#include "builtin/game/item_s.h"

namespace keldra {
namespace {

enum class Surface { floor, ceiling, wall };

// By the placer's horizontal facing
constexpr std::array wall_facings = {9, 18, 7, 12};
constexpr std::array ceiling_facings = {20, 23, 22, 21};

Surface choose_surface(const PointedThing& pointed, bool gives_way, const OrientationFlags& flags) {
  if (flags.force_floor) return Surface::floor;
  if (flags.force_ceiling) return Surface::ceiling;
  // Equal heights mean a side face. A pointed node that gives way is itself replaced, so it does
  // not count as a wall.
  const bool is_wall = pointed.above.y == pointed.under.y && !gives_way;
  // With `invert_wall` a side face falls through to the floor, since its heights are equal, while
  // a top or bottom face becomes a wall.
  if (flags.force_wall || is_wall != flags.invert_wall) return Surface::wall;
  return pointed.above.y < pointed.under.y ? Surface::ceiling : Surface::floor;
}

int facedir_on(Surface surface, int facing, bool force_facedir) {
  if (surface == Surface::wall) return wall_facings[facing];
  // Leaves 0 for a floor and 20 for a ceiling; walls have already returned.
  if (force_facedir) facing = 0;
  return surface == Surface::ceiling ? ceiling_facings[facing] : facing;
}

}  // namespace

StackResult rotate_and_place(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed,
                             bool infinite_stacks, const OrientationFlags& flags, bool prevent_after_place) {
  const auto under = pointed.is_node() ? core.map.get_node_or_nil(pointed.under) : std::nullopt;
  if (!under) return std::nullopt;
  if (const NodeDef* receiver = rightclick_receiver(core, placer, pointed)) {
    return receiver->on_rightclick(pointed.under, *under, placer, stack, pointed);
  }

  const NodeDef* def = core.registered_nodes[under->name];
  const Surface surface = choose_surface(pointed, def && def->buildable_to, flags);
  const int param2 = facedir_on(surface, dir_to_facedir(placer->get_look_dir()), flags.force_facedir);

  // Copied first, because placing may take an item out of `stack` itself.
  const ItemStack untouched = stack;
  const Placement placed = core.item_place_node(stack, placer, pointed, {param2, prevent_after_place});
  return infinite_stacks ? untouched : placed.stack;
}

StackResult rotate_node(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  return rotate_and_place(core, stack, placer, pointed, core.is_creative_enabled(placer->get_player_name()),
                          {.invert_wall = placer->get_player_control().sneak}, /*prevent_after_place=*/true);
}

Vector pointed_thing_to_face_pos(WorldObject placer, const PointedThing& pointed) {
  const Vector offset = (pointed.above - pointed.under) * 0.5;
  const Vector centre = pointed.under + offset;
  const Vector look = placer->get_look_dir();
  const Vector eye =
      placer->get_pos().above(placer->get_properties().eye_height + placer->get_eye_offset().first_person.y / 10);

  // Only the axis on which the face lies off the node's centre has an offset. With the face at y =
  // 0.5, the eye at y = 2.5 and a look of -0.5 along y, the look vector is scaled by 4.
  for (int axis = 1; axis <= 3; ++axis) {
    if (offset[axis] == 0) continue;
    Vector hit = eye + look * ((centre[axis] - eye[axis]) / look[axis]);
    hit[axis] = centre[axis];
    // A look parallel to the face divides by zero, which leaves infinities or NaN in `hit`.
    return hit.is_finite() ? hit : centre;
  }
  return pointed.under;
}

}  // namespace keldra
