#pragma once

#include <vector>

#include "engine/mapgen.h"
#include "headless/mapgen/seed.h"

namespace keldra::headless {

/// Octaves of gradient noise, each from -1 to 1, or from 0 with the flag "absvalue". Equal parameters
/// give equal noise throughout a world.
class Noise {
 public:
  Noise(const NoiseParams& params, Seed world);

  double at(Vector pos) const;
  /// The noise of a column.
  double at(double x, double z) const { return at({x, 0, z}); }

 private:
  struct Octave {
    Vector frequency;
    /// Gradient noise is 0 on its lattice, which must not run through the whole positions.
    Vector shift;
    double amplitude;
  };

  double offset_;
  bool absolute_;
  std::vector<Octave> octaves_;
};

/// Noise as mods get it.
class PerlinNoise final : public NoiseGenerator {
 public:
  PerlinNoise(const NoiseParams& params, Seed world) : noise_(params, world) {}

  double get_2d(Vector2 pos) const override { return noise_.at(pos.x, pos.y); }
  double get_3d(Vector pos) const override { return noise_.at(pos); }

 private:
  Noise noise_;
};

}  // namespace keldra::headless
