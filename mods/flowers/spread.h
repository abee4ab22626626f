#pragma once

#include "builtin/game/core.h"

// What `flower_spread` and `mushroom_spread` do until they are replaced.
namespace keldra::flowers {

void spread_flora(Core& core, Vector pos, Node node);
void spread_mushroom(Core& core, Vector pos, Node node);

}  // namespace keldra::flowers
