#pragma once

#include "mods/doors/doors.h"

namespace keldra::doors {

/// The base game's doors, trapdoors and fence gates.
void register_content(Core& core, Doors& doors);

}  // namespace keldra::doors
