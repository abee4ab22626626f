#pragma once

namespace keldra {

class Core;

/// Puts new and respawning players at the setting "static_spawnpoint", while that is set.
void load_static_spawn(Core& core);

}  // namespace keldra
