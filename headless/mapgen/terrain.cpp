/*
 * Derives each column of land from the height noise and the climate at its x and z, then writes it
 * into chunks or answers for single nodes without one. The biome is chosen by climate and surface
 * height, so the height comes first. node_at repeats the layering of build, and the two must be
 * changed together. dust looks for air in the chunk, so it belongs after build and after whatever
 * else may cover the ground.
 */
#include "headless/mapgen/terrain.h"

#include "headless/mapgen/node_names.h"

namespace keldra::headless {
namespace {

const NoiseParams height_noise{
    .offset = 9, .scale = 18, .spread = Vector::all(240), .seed = 7411, .octaves = 4, .persist = 0.5};

// Goes from the top layer down to the first that has both a depth and a node; stone is the last
// resort.
Name ground_of(const BiomeDef& biome) {
  if (biome.depth_top > 0 && !biome.node_top.empty()) return biome.node_top;
  return biome.depth_filler > 0 && !biome.node_filler.empty() ? biome.node_filler : biome.node_stone;
}

}  // namespace

Terrain::Terrain(const std::vector<BiomeDef>& biomes, const ItemTable& items, Seed world, int water_level)
    : items_(items),
      water_level_(water_level),
      water_(real_node(items, "mapgen_water_source")),
      height_(height_noise, world),
      climate_(world),
      no_biome_(resolved_biome({}, items)) {
  // Columns keep pointers to the biomes that biome_at returns, so this list must not change after
  // construction, and columns must not outlive the terrain.
  for (const BiomeDef& biome : biomes) biomes_.push_back(resolved_biome(biome, items));
}

int Terrain::ceiling() const {
  // Sums the octaves as an endless series, which bounds a finite number of them: 9 + 18 / (1 -
  // 0.5) = 45, while four octaves add up to 9 + 18 * 1.875 = 42.75.
  return std::max(water_level_, clamp_to(height_noise.offset + height_noise.scale / (1 - height_noise.persist)));
}

int Terrain::height_at(int x, int z) const { return node_coordinate(height_.at(x, z)); }

const BiomeDef& Terrain::biome_at(Climate climate, int y) const {
  const BiomeDef* biome = nearest_biome(biomes_, climate, y);
  return biome ? *biome : no_biome_;
}

Column Terrain::column_at(int x, int z) const {
  Column column{.top = {x, height_at(x, z), z}, .climate = climate_.at(x, z)};
  column.biome = &biome_at(column.climate, column.top.y);
  column.ground = ground_of(*column.biome);
  return column;
}

Surface Terrain::survey(const Cuboid& nodes) const {
  const Cuboid area{{nodes.min.x, 0, nodes.min.z}, {nodes.max.x, 0, nodes.max.z}};
  std::vector<Column> columns;
  columns.reserve(static_cast<std::size_t>(area.volume()));
  // The columns must come in the order of index_of, by which Surface::find looks them up.
  area.for_each([&](Point pos) { columns.push_back(column_at(pos.x, pos.z)); });
  return {area, std::move(columns)};
}

Name Terrain::node_at(const Column& column, int y) const {
  if (y <= column.top.y) return y == column.top.y ? column.ground : Name();
  if (y == column.top.y + 1 && !column.cover.empty()) return column.cover;
  if (y > water_level_) return {};
  const BiomeDef& biome = *column.biome;
  // With a water level of 1 and a depth_water_top of 2, the heights 0 and 1 get the top water, as
  // in build.
  return y > water_level_ - biome.depth_water_top && !biome.node_water_top.empty() ? biome.node_water_top : water_;
}

void Terrain::build(const Column& column, Chunk& chunk) const {
  const BiomeDef& biome = *column.biome;
  const auto [x, height, z] = column.top;
  build_rock(column, chunk);
  // Filler reaches up to the surface and the top layer is then laid over it. At height 10 with
  // depths of 1 and 3, filler goes from 7 to 10 and the top to 10.
  chunk.fill_up({x, height + 1 - biome.depth_top - biome.depth_filler, z}, height, {biome.node_filler});
  chunk.fill_up({x, height + 1 - biome.depth_top, z}, height, {biome.node_top});
  chunk.fill_up({x, height + 1, z}, water_level_, {water_});
  chunk.fill_up({x, std::max(height, water_level_ - biome.depth_water_top) + 1, z}, water_level_,
                {biome.node_water_top});
}

/// Downwards, one biome after the other.
void Terrain::build_rock(const Column& column, Chunk& chunk) const {
  const int lowest = chunk.bounds().min.y;
  for (int y = std::min(column.top.y, chunk.bounds().max.y); y >= lowest;) {
    const BiomeDef& biome = y == column.top.y ? *column.biome : biome_at(column.climate, y);
    // Each pass must end below y for the loop to finish, so a biome found at y may not start above
    // it. A biome that starts at 4 is filled down to 4, and the search goes on at 3.
    const int bottom = biome.y_min <= world_bottom ? lowest : biome.y_min;
    chunk.fill_up({column.top.x, bottom, column.top.z}, y, {biome.node_stone});
    y = bottom - 1;
  }
}

void Terrain::dust(const Column& column, Chunk& chunk) const {
  const Point pos{column.top.x, std::max(column.top.y, water_level_) + 1, column.top.z};
  if (column.biome->node_dust.empty() || !chunk.is_air(pos)) return;
  // Asks the column and not the chunk, since the node below may lie under the chunk's lowest
  // layer.
  const NodeDef* below = items_.find_node(node_at(column, pos.y - 1));
  if (below && below->walkable) chunk.set(pos, {column.biome->node_dust});
}

}  // namespace keldra::headless
