#pragma once

namespace keldra {

class Core;

/// Pushes a punched player away from the puncher, as hard as `calculate_knockback` says.
void load_knockback(Core& core);

}  // namespace keldra
