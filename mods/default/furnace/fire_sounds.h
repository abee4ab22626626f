#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "builtin/game/core.h"

namespace keldra::default_ {

/// The crackling of the burning furnaces, kept so that it can be faded when a fire goes out.
class FireSounds : Pinned {
 public:
  explicit FireSounds(Core& core) : core_(core) {}

  void play(Vector pos);
  void fade_out(Vector pos);

 private:
  void forget(std::int64_t furnace, SoundHandle sound);

  Core& core_;
  /// By the hash of the position, the oldest first.
  std::unordered_map<std::int64_t, std::vector<SoundHandle>> playing_;
};

}  // namespace keldra::default_
