#pragma once

#include <memory>
#include <utility>

#include "engine/mapgen.h"

namespace keldra {

/// A noise that may be declared while mods load: its generator is made when it is first sampled.
class LazyNoise {
 public:
  LazyNoise(const Mapgen& mapgen, NoiseParams params) : mapgen_(mapgen), params_(std::move(params)) {}

  double get_2d(Vector2 pos) {
    if (!generator_) generator_ = mapgen_.get_perlin(params_);
    return generator_->get_2d(pos);
  }

 private:
  const Mapgen& mapgen_;
  NoiseParams params_;
  std::unique_ptr<NoiseGenerator> generator_;
};

}  // namespace keldra
