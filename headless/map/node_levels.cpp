/*
 * Reads and writes the level that a node keeps in some bits of its `param2`. The definition
 * decides which bits those are, and the other bits are preserved.
 */
#include "headless/map/node_levels.h"

namespace keldra::headless {
namespace {

constexpr int liquid_source_level = 8;
constexpr int liquid_level_bits = 7;
constexpr int leveled_bits = 127;

/// The bits of `param2` that hold the level.
int level_bits(const NodeDef& def) {
  if (*def.liquidtype == LiquidType::flowing) return liquid_level_bits;
  return *def.paramtype2 == ParamType2::leveled ? leveled_bits : 0;
}

}  // namespace

int level_of(Node node, const NodeDef& def) {
  if (*def.liquidtype == LiquidType::source) return liquid_source_level;
  const int stored = node.param2 & level_bits(def);
  // A stored 0 means that no level was set, so the default of the definition applies.
  return std::min(stored > 0 ? stored : *def.leveled, max_level_of(def));
}

int max_level_of(const NodeDef& def) {
  if (def.is_liquid()) return liquid_level_bits;
  if (level_bits(def) == 0 && *def.leveled <= 0) return 0;
  return std::clamp(def.leveled_max.value_or(leveled_bits), 0, leveled_bits);
}

Node with_level(Node node, const NodeDef& def, int level) {
  const int bits = level_bits(def);
  // For a flowing liquid with a `param2` of 11, level 5 gives 8 | 5 = 13: the bit above the level
  // survives.
  node.param2 = (node.param2 & ~bits) | (std::clamp(level, 0, max_level_of(def)) & bits);
  return node;
}

}  // namespace keldra::headless
