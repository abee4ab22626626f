#pragma once

#include <cstdint>
#include <vector>

namespace keldra {

/// A small seeded generator (PCG32) that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) {
    next();
    state_ += seed;
    next();
  }

  std::uint32_t next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto mixed = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto turn = static_cast<std::uint32_t>(old >> 59U);
    return (mixed >> turn) | (mixed << ((32U - turn) & 31U));
  }

  /// A whole number from `min` to `max`, both included; `min` when the range is empty.
  int next(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>((next() * span) >> 32U));
  }

  /// A number from 0 up to, but not including, 1.
  double fraction() { return next() * 0x1p-32; }

  double between(double min, double max) { return min + (max - min) * fraction(); }

  /// True with a chance of one in `rarity`; always for a rarity of 1 or less.
  bool one_in(double rarity) { return fraction() * rarity < 1; }

  /// One entry of a list that is not empty.
  template <class T>
  const T& pick(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(next(0, static_cast<int>(choices.size()) - 1))];
  }

 private:
  std::uint64_t state_ = 0;
};

}  // namespace keldra
