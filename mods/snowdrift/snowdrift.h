#pragma once

#include "builtin/game/core.h"
#include "builtin/game/lazy_noise.h"
#include "mods/snowdrift/climate.h"

namespace keldra::snowdrift {

/// Shows each player the rain or snow of the place, with its sound and an overcast sky.
class Snowdrift : Pinned {
 public:
  explicit Snowdrift(Core& core);

 private:
  void step(double dtime);
  void update(WorldObject player);
  Climate climate_at(Vector pos);
  void let_it_snow(const std::string& name, Vector head);
  void let_it_rain(const std::string& name, Vector head);
  /// A whole position up to `radius` from `centre` along x and z.
  Vector scatter(Vector centre, int radius);
  void start_rain_sound(const std::string& name);
  void stop_rain_sound(const std::string& name);

  Core& core_;
  LazyNoise prec_;
  LazyNoise heat_;
  LazyNoise humidity_;
  /// The rain sounds that are playing, by player name.
  TextMap<SoundHandle> handles_;
  double timer_ = 0;
};

}  // namespace keldra::snowdrift
