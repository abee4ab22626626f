#include "engine/tool.h"

#include <algorithm>
#include <cmath>

#include "engine/item_stack.h"

namespace keldra {
namespace {

constexpr int default_maxlevel = 1;
/// Each level that a tool has to spare makes it last this many times as long.
constexpr double uses_per_spare_level = 3;

/// What anything can do, free of wear, to a node of that `dig_immediate` rating.
DigParams immediate_dig(int rating) {
  switch (rating) {
    case 2: return {.diggable = true, .time = 0.5};
    case 3: return {.diggable = true, .time = 0};
    default: return {};
  }
}

DigParams dig_with(const GroupCap& cap, int rating, int level, int wear) {
  const double spare_levels = static_cast<double>(cap.maxlevel.value_or(default_maxlevel)) - level;
  const double* time = find_in(cap.times, rating);
  if (!time || spare_levels < 0) return {};
  const int uses = clamp_to(*cap.uses * std::pow(uses_per_spare_level, spare_levels));
  return {.diggable = true, .time = *time / std::max(spare_levels, 1.0), .wear = wear_of_one_use(uses, wear)};
}

}  // namespace

DigParams get_dig_params(const Groups& groups, const ToolCapabilities& capabilities, int wear) {
  static const Name level_group = "level";
  static const Name immediate_group = "dig_immediate";
  const DigParams immediate = immediate_dig(groups[immediate_group]);
  const auto& caps = *capabilities.groupcaps;
  const bool has_own_say = std::ranges::any_of(caps, [](const auto& cap) { return cap.first == immediate_group; });
  if (immediate.diggable && !has_own_say) return immediate;

  const int level = groups[level_group];
  DigParams best;
  for (const auto& [group, cap] : caps) {
    const DigParams params = dig_with(cap, groups[group], level, wear);
    if (params.diggable && (!best.diggable || params.time < best.time)) best = params;
  }
  return best.diggable ? best : immediate;
}

}  // namespace keldra
