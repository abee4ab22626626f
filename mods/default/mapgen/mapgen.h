#pragma once

#include "builtin/game/core.h"

// What the map generators take from the base game.
namespace keldra::default_ {

/// Names the generators' own nodes, and replaces all biomes, ores and decorations by the base game's.
void load_mapgen(Core& core);

// The generator "v6" has no biomes, and sets of its own.
void register_mgv6_ores(Core& core);
void register_mgv6_decorations(Core& core);

void register_biomes(Core& core);
void register_ores(Core& core);
void register_decorations(Core& core);

}  // namespace keldra::default_
