/*
 * Works out the facedir with which stairs and slabs are placed. Values from 0 to 3 stand upright
 * and those from 20 to 23 hang upside down. A slab set against another slab takes its orientation
 * from that neighbour; every other case goes through `place_stair`, which uses the placer's
 * position and the point aimed at.
 */
#include "mods/stairs/placement.h"

#include "builtin/game/item/rotation.h"
#include "builtin/game/item/using.h"
#include "builtin/game/item_s.h"

namespace keldra::stairs {
namespace {

// Facedir values
constexpr int last_upright = 3;
constexpr int first_upside_down = 20;

int facing_away_from(WorldObject placer, const PointedThing& pointed) {
  const Vector way = pointed.above - placer->get_pos();
  const int facing = dir_to_facedir(way);
  const bool is_side_face = pointed.under.y == pointed.above.y;
  const bool is_underfoot = std::abs(way.x) <= 0.5 && std::abs(way.z) <= 0.5 && way.y < 0;
  // Someone building outwards from an edge stands over the new node, so the facing is turned half
  // round: 3 becomes (3 + 2) % 4 = 1.
  return is_side_face && is_underfoot ? (facing + 2) % 4 : facing;
}

bool points_high(WorldObject placer, const PointedThing& pointed) {
  if (pointed.above.y == pointed.under.y - 1) return true;
  // Nodes are centred on whole heights, so 3.2 is in an upper half and 2.8 in a lower one.
  // Flooring keeps this true below zero: -2.8 gives 0.2. A top face gives exactly 0.5 and stays
  // upright.
  const double over_centre = floored_mod(pointed_thing_to_face_pos(placer, pointed).y, 1.0);
  return over_centre > 0 && over_centre < 0.5;
}

/// The neighbour's own orientation, unless the new slab would leave a gap to its flat side.
int facedir_beside_slab(int neighbour, const PointedThing& pointed) {
  const double rise = pointed.above.y - pointed.under.y;
  // On top of a slab with 22 the new one gets 2, so their flat sides meet; below a slab with 2 it
  // gets 22.
  if (neighbour >= first_upside_down && rise > 0) return neighbour - first_upside_down;
  if (neighbour <= last_upright && rise < 0) return neighbour + first_upside_down;
  return neighbour;
}

}  // namespace

int upside_down(int facing) {
  const bool is_along_x = facing == 1 || facing == 3;
  // Hanging a node mirrors x but not z, so 1 and 3 change places: 1 gives 23 and 3 gives 21, while
  // 0 and 2 give 20 and 22.
  return first_upside_down + (is_along_x ? 4 - facing : facing);
}

ItemStack place_stair(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  if (!pointed.is_node()) return stack;
  int facedir = 0;
  if (placer) {
    facedir = facing_away_from(placer, pointed);
    if (points_high(placer, pointed)) facedir = upside_down(facedir);
  }
  return core.item_place(stack, placer, pointed, facedir).stack;
}

ItemStack place_slab(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  if (!pointed.is_node()) return stack;
  const Node under = core.map.get_node(pointed.under);
  if (!under.name.str().starts_with("stairs:slab_")) return place_stair(core, stack, placer, pointed);

  // Placing from a stack of one leaves `stack` alone until the placement is known to have
  // succeeded.
  ItemStack one(stack.get_name());
  const Placement placed =
      core.item_place_node(one, placer, pointed, {.param2 = facedir_beside_slab(under.param2, pointed)});
  if (placed.pos) use_up_item(core, stack, placer);
  return stack;
}

}  // namespace keldra::stairs
