#pragma once

#include <vector>

#include "headless/items/item_table.h"
#include "headless/mapgen/noise.h"

namespace keldra::headless {

struct Climate {
  double heat = 0;
  double humidity = 0;
};

/// Heat and humidity, each mostly between 0 and 100.
class ClimateMap {
 public:
  explicit ClimateMap(Seed world);

  Climate at(double x, double z) const { return {heat_.at(x, z), humidity_.at(x, z)}; }

 private:
  Noise heat_;
  Noise humidity_;
};

/// Of the biomes at the height `y`, the one with the nearest climate; null when there is none.
const BiomeDef* nearest_biome(const std::vector<BiomeDef>& biomes, Climate climate, int y);

/// `biome` with real nodes: those of the "mapgen_" aliases where it names no stone or dungeon wall.
BiomeDef resolved_biome(BiomeDef biome, const ItemTable& items);

/// Whether `biome` is among the `names` that an ore or a decoration is limited to.
inline bool admits(const Strings& names, const BiomeDef& biome) {
  return names.empty() || std::ranges::find(names, biome.name) != names.end();
}

}  // namespace keldra::headless
