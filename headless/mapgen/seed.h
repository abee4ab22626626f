#pragma once

#include <cstdint>

#include "headless/map/point.h"
#include "runtime/random.h"

namespace keldra::headless {

/// A seed from which unrelated ones are derived, so that what is drawn for one place never depends on
/// what has been drawn for another.
class Seed {
 public:
  /// Salts that keep the stages of generation apart.
  enum Stage : std::uint8_t { noises, ores, dungeons, decorations, shapes };

  explicit constexpr Seed(std::uint64_t value) : value_(value) {}

  /// One round of SplitMix64.
  constexpr Seed with(std::int64_t salt) const {
    std::uint64_t mixed = value_ + (static_cast<std::uint64_t>(salt) + 1) * 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30U) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27U) * 0x94d049bb133111eb;
    return Seed(mixed ^ mixed >> 31U);
  }
  constexpr Seed at(Point pos) const { return with(pos.x).with(pos.y).with(pos.z); }

  Random random() const { return Random(value_); }

 private:
  std::uint64_t value_;
};

/// One of the two whole numbers around `amount`, so that the mean is `amount`.
inline int random_round(double amount, Random& random) { return clamp_to(amount + random.fraction()); }

inline Point random_point(const Cuboid& box, Random& random) {
  return {random.next(box.min.x, box.max.x), random.next(box.min.y, box.max.y), random.next(box.min.z, box.max.z)};
}

}  // namespace keldra::headless
