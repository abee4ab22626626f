#pragma once

#include "mods/vessels/vessels.h"

namespace keldra::vessels {

/// The shelf that holds vessels and nothing else, with its recipes.
void register_shelf(Core& core, const default_::ActionLog& log);

}  // namespace keldra::vessels
