#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Lets an `ingredient` and a `result` be crafted into a second `result` with the same metadata. The
/// first one stays in the grid.
void register_craft_metadata_copy(Core& core, Name ingredient, Name result);

}  // namespace keldra::default_
