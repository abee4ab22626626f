/*
 * Estimates a room's walls, size and type by walking from its centre in four directions.
 * `find_walls` turns each distance into a wall and a bound for the size along that axis, then
 * reads the type from the biome at the centre.
 */
#include "mods/dungeon_loot/rooms.h"

namespace keldra::dungeon_loot {
namespace {

constexpr Vector directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
constexpr int search_distance = 9;

bool is_wall_like(const Map& map, Vector pos) {
  const Name name = map.get_node(pos).name;
  // Cells that are not loaded read as ignore and must not pass for a wall.
  return name != CONTENT_AIR && name != CONTENT_IGNORE;
}

/// The steps to the first obstacle, if that is a wall: two nodes high, with a floor in front of it.
std::optional<int> distance_to_wall(const Map& map, Vector centre, Vector direction) {
  for (int steps = 1; steps <= search_distance; ++steps) {
    const Vector pos = centre + direction * steps;
    if (!is_wall_like(map, pos)) continue;
    // `pos - direction` is the last free cell, and the node below it is the floor. If the first
    // obstacle fails the test, the search ends, as anything behind it is outside the room.
    if (is_wall_like(map, (pos - direction).below()) && is_wall_like(map, pos.above())) return steps;
    break;
  }
  return std::nullopt;
}

}  // namespace

DungeonType dungeon_type_of(std::string_view biome_name) {
  // Just the start of the name counts, so "cold_desert" is normal.
  if (biome_name.starts_with("desert")) return DungeonType::desert;
  if (biome_name.starts_with("sandstone_desert")) return DungeonType::sandstone;
  return biome_name.starts_with("icesheet") ? DungeonType::ice : DungeonType::normal;
}

Room find_walls(const Core& core, Vector centre) {
  Room room;
  for (const Vector direction : directions) {
    const auto distance = distance_to_wall(core.map, centre, direction);
    if (!distance) continue;
    room.walls.push_back({.pos = centre + direction * *distance, .facing = -direction});
    double& size = direction.x != 0 ? room.size.x : room.size.z;
    // A wall 5 steps away leaves 4 free cells, which offers 8. If the opposite one is 3 steps
    // away, it offers 4, and the smaller value stays.
    const double offered = 2 * (*distance - 1);
    size = size == 0 ? offered : std::min(size, offered);
  }
  // Without biome data the type remains normal.
  if (const auto data = core.mapgen.get_biome_data(centre)) {
    room.type = dungeon_type_of(core.mapgen.get_biome_name(data->biome));
  }
  return room;
}

}  // namespace keldra::dungeon_loot
