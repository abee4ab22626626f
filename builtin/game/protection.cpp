#include "builtin/game/protection.h"

#include "builtin/game/core.h"

namespace keldra {
namespace {

/// The whole coordinates to test on one axis, both ends among them.
std::vector<double> samples(double min, double max, double interval) {
  // A little short, so that rounding errors do not lose the far end.
  constexpr double shortfall = 1e-4;
  const double span = max - min;
  const double step = span > 0 ? span / std::ceil(span / interval) - shortfall : 1;
  // An interval of 0, below it or NaN would sample for ever or not at all, and leave the area open.
  if (!std::isfinite(step) || step <= 0) fail("Invalid area or interval given to core.is_area_protected");

  std::vector<double> coordinates;
  for (int index = 0; min + index * step <= max; ++index) coordinates.push_back(std::floor(min + index * step + 0.5));
  return coordinates;
}

}  // namespace

void record_protection_violation(Core& core, Vector pos, std::string_view name) {
  for (const auto& callback : core.registered_on_protection_violation) callback(pos, name);
}

bool refuse_if_protected(Core& core, Vector pos, std::string_view name) {
  if (!core.is_protected(pos, name)) return false;
  record_protection_violation(core, pos, name);
  return true;
}

std::optional<Vector> is_area_protected(Core& core, const Area& area, std::string_view name, double interval) {
  const auto [minp, maxp] = sort(area.minp, area.maxp);
  const auto xs = samples(minp.x, maxp.x, interval);
  const auto ys = samples(minp.y, maxp.y, interval);
  for (const double z : samples(minp.z, maxp.z, interval)) {
    for (const double y : ys) {
      for (const double x : xs) {
        if (core.is_protected({x, y, z}, name)) return Vector{x, y, z};
      }
    }
  }
  return std::nullopt;
}

}  // namespace keldra
