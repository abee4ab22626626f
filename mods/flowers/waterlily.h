#pragma once

#include "mods/flowers/flowers.h"

namespace keldra::flowers {

/// The lily, and its form that rides on waving water.
void register_waterlilies(Core& core);

}  // namespace keldra::flowers
