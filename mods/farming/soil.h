#pragma once

#include "builtin/game/core.h"
#include "mods/farming/defs.h"

namespace keldra::farming {

/// Null unless the node names both its dry and its wet farmland.
const Soil* soil_of(const NodeDef& def);

/// True, with the violation recorded, when the pointed node or the position before it is protected.
bool refuse_protected_field(Core& core, WorldObject user, const PointedThing& pointed);

/// Farmland, the ground that it is made of, and its watering.
void register_soils(Core& core);

}  // namespace keldra::farming
