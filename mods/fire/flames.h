#pragma once

#include "builtin/game/core.h"

namespace keldra::fire {

inline constexpr Translator S = get_translator("fire");

/// Burns as long as something flammable is next to it. Its `on_construct` starts its timer.
inline const Name basic_flame = "fire:basic_flame";
inline const Name permanent_flame = "fire:permanent_flame";

void register_flames(Core& core);

/// Lets flames spread to what is flammable, and consume it.
void register_spreading(Core& core);

}  // namespace keldra::fire
