#pragma once

#include <string_view>
#include <vector>

#include "builtin/game/core.h"

namespace keldra::dungeon_loot {

KELDRA_ENUM(DungeonType, normal, desert, sandstone, ice)

DungeonType dungeon_type_of(std::string_view biome_name);

struct Wall {
  Vector pos{};
  /// The step from the wall towards the room's centre.
  Vector facing{};
};

struct Room {
  std::vector<Wall> walls{};
  /// Along x and z: twice the free cells between the centre and the nearer wall.
  Vector size{};
  DungeonType type = DungeonType::normal;
};

/// Measures a room by looking for a wall in each of the four directions from its centre.
Room find_walls(const Core& core, Vector centre);

}  // namespace keldra::dungeon_loot
