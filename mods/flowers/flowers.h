#pragma once

#include <string>
#include <vector>

#include "builtin/game/core.h"

namespace keldra::flowers {

inline constexpr Translator S = get_translator("flowers");

struct FlowerData {
  /// Without the prefix.
  std::string name{};
  std::string description{};
  Box box{};
  Groups groups{};
};

/// Flowers, mushrooms and waterlilies, and the spreading of small plants.
class Flowers : Pinned {
 public:
  explicit Flowers(Core& core);

  const std::vector<FlowerData> datas;

  /// One attempt of a flower or a grass to seed the ground around it.
  Hook<void(Vector pos, Node node)> flower_spread;
  /// The same for a mushroom, which needs darkness and dies in direct sunlight.
  Hook<void(Vector pos, Node node)> mushroom_spread;

  /// For the map generator "v6", which has no biomes.
  void register_mgv6_decorations();
  /// For all other map generators.
  void register_decorations();

 private:
  Core& core_;
};

}  // namespace keldra::flowers
