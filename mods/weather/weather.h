#pragma once

#include "builtin/game/core.h"
#include "builtin/game/lazy_noise.h"

namespace keldra::weather {

/// Lets the clouds change slowly over real time, and the shadows with them.
class Weather : Pinned {
 public:
  explicit Weather(Core& core);

 private:
  void update_clouds();

  Core& core_;
  LazyNoise density_;
  LazyNoise thickness_;
  LazyNoise speed_x_;
  LazyNoise speed_z_;
  /// The wall-clock time at which the noises are at their origin.
  std::int64_t epoch_ = 0;
};

}  // namespace keldra::weather
