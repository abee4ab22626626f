#pragma once

#include "mods/farming/farming.h"

namespace keldra::farming {

/// Wheat and cotton, and what is made of them.
void register_crops(Core& core, Farming& farming);
void register_straw(Core& core, stairs::Stairs& stairs);

/// Where the first seeds come from: grass, jungle grass and wild cotton.
void register_seed_sources(Core& core);
void register_loot(dungeon_loot::DungeonLoot& loot);

}  // namespace keldra::farming
