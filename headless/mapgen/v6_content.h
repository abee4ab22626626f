#pragma once

#include <vector>

#include "engine/mapgen_defs.h"
#include "headless/mapgen/schematic.h"

// What the generator "v6" has in place of registered biomes, all made of the "mapgen_" aliases.
namespace keldra::headless {

struct NativeTree {
  DecorationDef def;
  Schematic schematic;
};

std::vector<BiomeDef> v6_regions();
std::vector<NativeTree> v6_trees();

}  // namespace keldra::headless
