#pragma once

#include "engine/host.h"
#include "engine/mapgen.h"
#include "headless/world/world_file.h"

namespace keldra::headless {

/// The values that shape a world. They are taken from the settings when it is new, and never change.
struct MapgenSettings {
  MapgenParams params{};
  int limit = 0;

  /// A new world's seed is the setting "fixed_map_seed", a number or any text, else the clock's.
  static MapgenSettings of_world(WorldFile& file, const Host& host);

  /// By the keys of `get_mapgen_setting`.
  TextMap<std::string> texts() const;
};

}  // namespace keldra::headless
