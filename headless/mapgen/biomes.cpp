/*
 * Derives a climate from two noises and picks the biome whose heat and humidity point lies nearest
 * to it. A biome's node names are resolved separately, with fallbacks for stone and dungeon walls.
 */
#include "headless/mapgen/biomes.h"

#include "headless/mapgen/node_names.h"

namespace keldra::headless {
namespace {

/// Mods that follow the climate make the same noise, so these values are part of the contract.
NoiseParams climate_noise(int seed) {
  return {.offset = 50, .scale = 50, .spread = Vector::all(1000), .seed = seed, .octaves = 3, .persist = 0.5};
}

constexpr int heat_seed = 5349;
constexpr int humidity_seed = 842;

}  // namespace

ClimateMap::ClimateMap(Seed world)
    : heat_(climate_noise(heat_seed), world), humidity_(climate_noise(humidity_seed), world) {}

const BiomeDef* nearest_biome(const std::vector<BiomeDef>& biomes, Climate climate, int y) {
  // Heights beyond the world count as its edge, so that biomes reaching that edge still match.
  y = std::clamp(y, world_bottom, world_top);
  const BiomeDef* nearest = nullptr;
  double least = 0;
  for (const BiomeDef& biome : biomes) {
    if (y < biome.y_min || y > biome.y_max) continue;
    const double heat = biome.heat_point - climate.heat;
    const double humidity = biome.humidity_point - climate.humidity;
    const double distance = heat * heat + humidity * humidity;
    // Squared distances order like real ones: at 50/50, a biome at 40/60 scores 200 and beats one
    // at 50/70 with 400. On a tie the earlier biome stays.
    if (nearest && distance >= least) continue;
    nearest = &biome;
    least = distance;
  }
  return nearest;
}

BiomeDef resolved_biome(BiomeDef biome, const ItemTable& items) {
  biome.node_stone = real_node(items, biome.node_stone, real_node(items, "mapgen_stone"));
  // Without a wall node of its own, the biome takes both wall nodes from the defaults, so that
  // they match.
  if (!items.find_node(biome.node_dungeon)) {
    biome.node_dungeon = real_node(items, "mapgen_cobble", biome.node_stone);
    biome.node_dungeon_alt = "mapgen_mossycobble";
  }
  biome.node_dungeon_alt = real_node(items, biome.node_dungeon_alt, biome.node_dungeon);
  for (Name* node : {&biome.node_dust, &biome.node_top, &biome.node_filler, &biome.node_water_top}) {
    *node = real_node(items, *node);
  }
  return biome;
}

}  // namespace keldra::headless
