#pragma once

#include "runtime/name.h"

namespace keldra {

/// The highest `light_source` of a node.
inline constexpr int LIGHT_MAX = 14;
inline constexpr int PLAYER_MAX_HP_DEFAULT = 20;
inline constexpr int PLAYER_MAX_BREATH_DEFAULT = 10;

inline const Name CONTENT_AIR = "air";
inline const Name CONTENT_IGNORE = "ignore";

}  // namespace keldra
