#pragma once

#include "mods/stairs/stairs.h"

namespace keldra::stairs {

/// The four shapes of each of the base game's building blocks.
void register_materials(Stairs& stairs);

}  // namespace keldra::stairs
