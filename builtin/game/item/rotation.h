#pragma once

#include "engine/item_def.h"

// Placing that minds the face that is pointed at.
namespace keldra {

class Core;

/// Of the first four, the first that is set decides.
struct OrientationFlags {
  bool force_floor = false;
  bool force_ceiling = false;
  bool force_wall = false;
  bool invert_wall = false;
  /// On a floor or a ceiling, the placer's facing does not count.
  bool force_facedir = false;
};

/// Places a node standing on a floor, hanging from a ceiling or lying against a wall.
StackResult rotate_and_place(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed,
                             bool infinite_stacks = false, const OrientationFlags& flags = {},
                             bool prevent_after_place = false);

/// The placing of trunks: sneaking exchanges wall and floor.
StackResult rotate_node(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed);

/// Where the placer's line of sight meets the pointed face; its centre when it runs along the face.
Vector pointed_thing_to_face_pos(WorldObject placer, const PointedThing& pointed);

}  // namespace keldra
