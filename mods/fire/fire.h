#pragma once

#include <optional>

#include "builtin/game/core.h"
#include "mods/fire/flame_sound.h"

namespace keldra::fire {

/// Flames that spread and burn, and the flint and steel that lights them.
class Fire : Pinned {
 public:
  explicit Fire(Core& core);

  /// Not there when the setting "flame_sound" is false.
  std::optional<FlameSound> sound;

  /// Does nothing; older mods still call it.
  static void update_sounds_around(const auto&... /*ignored*/) {}
};

}  // namespace keldra::fire
