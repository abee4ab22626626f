/*
 * Digs a walled room into some of the chunks that lie below the ground. The draws come from the
 * world's seed and the chunk's lowest corner, so the same chunk gets the same room each time. The
 * walls are set as a solid block, and its inside is then cleared to air.
 */
#include "headless/mapgen/dungeons.h"

namespace keldra::headless {
namespace {

constexpr int chunks_per_room = 3;
/// From the centre to a wall, and to the ceiling.
constexpr int nearest_wall = 4;
constexpr int farthest_wall = 6;
constexpr int room_height = 4;
constexpr int second_wall_node_rarity = 4;

}  // namespace

std::optional<Point> build_dungeon(const Terrain& terrain, Seed world, Chunk& chunk) {
  const Cuboid& bounds = chunk.bounds();
  Random random = world.with(Seed::dungeons).at(bounds.min).random();
  if (!random.one_in(chunks_per_room)) return std::nullopt;

  const Point above{random.next(nearest_wall, farthest_wall), room_height, random.next(nearest_wall, farthest_wall)};
  // Together the two margins keep the walls inside the chunk: the floor lies 1 below the centre,
  // the ceiling 4 above.
  const Point below{above.x, 1, above.z};
  const Point centre = random_point({bounds.min + below, bounds.max - above}, random);
  const BiomeDef& biome = terrain.biome_at(centre);
  if (bounds.max.y >= terrain.height_at(centre.x, centre.z) || biome.node_dungeon.empty()) return std::nullopt;

  const Cuboid walls{centre - below, centre + above};
  walls.for_each([&](Point pos) {
    chunk.set(pos, {random.one_in(second_wall_node_rarity) ? biome.node_dungeon_alt : biome.node_dungeon});
  });
  const Node air{"air"};
  Cuboid{walls.min + Point::all(1), walls.max - Point::all(1)}.for_each([&](Point pos) { chunk.set(pos, air); });
  return centre;
}

}  // namespace keldra::headless
