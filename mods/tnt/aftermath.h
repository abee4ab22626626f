#pragma once

#include "builtin/game/core.h"
#include "mods/tnt/drops.h"

// What an explosion does besides changing the map.
namespace keldra::tnt {

/// Hurts and pushes the players and entities within `radius`.
void entity_physics(Core& core, Vector centre, double radius, Drops& drops);

/// The flash, the smoke and the debris.
void add_effects(Core& core, Vector centre, double radius, const Drops& drops);

}  // namespace keldra::tnt
