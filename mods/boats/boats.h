#pragma once

#include "builtin/game/core.h"
#include "mods/player_api/player_api.h"

namespace keldra::boats {

/// Adds a rowing boat: an item that is put on water, and the entity that it becomes.
void load(Core& core, player_api::PlayerApi& players);

}  // namespace keldra::boats
