#pragma once

#include "mods/default/default.h"
#include "mods/dungeon_loot/dungeon_loot.h"

namespace keldra::vessels {

inline constexpr Translator S = get_translator("vessels");

/// Empty bottles and glasses, their fragments, and a shelf for them.
void load(Core& core, const default_::Default& base, dungeon_loot::DungeonLoot* loot);

}  // namespace keldra::vessels
