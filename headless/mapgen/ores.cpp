/*
 * Puts ore in place of the nodes it may replace, in clusters or in layers. The chunk is first
 * clipped to the ore's heights; a stratum then goes column by column, while the other types
 * scatter clusters through the clipped range. Cluster draws start from the world's seed, the ore's
 * number and the range's lowest corner, so they do not depend on which chunks came before.
 */
#include "headless/mapgen/ores.h"

#include "headless/mapgen/node_names.h"

namespace keldra::headless {

Ore::Ore(const OreDef& def, int number, const Terrain& terrain, const ItemTable& items, Seed world)
    : def_(def),
      terrain_(terrain),
      node_{real_node(items, def.ore)},
      replaces_(def.wherein, items),
      noise_(def.noise_params.value_or(NoiseParams()), world),
      seed_(world.with(Seed::ores).with(number)) {}

void Ore::place(const Surface& surface, Chunk& chunk) const {
  Cuboid range = chunk.bounds();
  if (def_.y_min > world_bottom) range.min.y = std::max(range.min.y, def_.y_min);
  range.max.y = std::min({range.max.y, def_.y_max, terrain_.ceiling()});
  if (range.volume() == 0) return;

  if (def_.ore_type != OreType::stratum) return place_clusters(range, chunk);
  for (const Column& column : surface.columns()) place_stratum(column, range, chunk);
}

void Ore::place_clusters(const Cuboid& range, Chunk& chunk) const {
  Random random = seed_.at(range.min).random();
  const int clusters = random_round(range.volume() / std::max(def_.clust_scarcity, 1), random);
  const int size = std::max(def_.clust_size, 1);
  for (int made = 0; made < clusters; ++made) {
    const Point centre = random_point(range, random);
    if (!def_.biomes.empty() && !admits(def_.biomes, terrain_.biome_at(centre))) continue;

    const Point corner = centre - Point::all(size / 2);
    const Cuboid cluster{corner, corner + Point::all(size - 1)};
    // A cluster of 3 by 3 by 3 with 9 ores gives 27 / 9, so one node in 3 is picked.
    const double rarity = cluster.volume() / std::max(def_.clust_num_ores, 1);
    cluster.intersection(range).for_each([&](Point pos) {
      const bool is_blob = def_.ore_type == OreType::blob;
      // The draw comes before the look at the node, so what the chunk holds does not shift later
      // clusters.
      if (!is_blob && !random.one_in(rarity)) return;
      if (replaces_(chunk.get(pos)) && (!is_blob || is_in_blob(pos, cluster))) chunk.set(pos, node_);
    });
  }
}

/// The noise must outweigh the distance from the middle, measured in the blob's size.
bool Ore::is_in_blob(Point pos, const Cuboid& blob) const {
  // In a blob of size 5, the middle of a face is 2 nodes out, at 0.4, so the noise there must
  // exceed the threshold by at least 0.4.
  const double distance = pos.vector().distance((blob.min + blob.max).vector() / 2) / blob.size().x;
  return noise_.at(pos.vector()) - distance >= def_.noise_threshold;
}

/// The noise is the height of the layer's middle.
void Ore::place_stratum(const Column& column, const Cuboid& range, Chunk& chunk) const {
  const auto [x, height, z] = column.top;
  // The surface reaches beyond the chunk, so columns outside its sides are dropped here.
  if (height < range.min.y || !range.contains({x, range.min.y, z}) || !admits(def_.biomes, *column.biome)) return;
  // Noise of 20 and a thickness of 4 give the heights 18 to 21.
  const int bottom = node_coordinate(noise_.at(x, z) - def_.stratum_thickness / 2.0);
  const Cuboid layer{{x, bottom, z}, {x, bottom + def_.stratum_thickness - 1, z}};
  layer.intersection(range).for_each([&](Point pos) {
    if (replaces_(chunk.get(pos))) chunk.set(pos, node_);
  });
}

}  // namespace keldra::headless
