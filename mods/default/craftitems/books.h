#pragma once

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Starts answering the form in which books are written and read. Returns the `on_use` that opens it.
Callback<StackResult(ItemStack&, WorldObject, const PointedThing&)> handle_books(Core& core);

}  // namespace keldra::default_
