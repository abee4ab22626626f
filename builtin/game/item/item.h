#pragma once

namespace keldra {

class Core;

/// Gives the item hooks their standard behaviour, and builds the default definitions, whose
/// callbacks read those hooks at each call.
void load_item_behaviour(Core& core);

}  // namespace keldra
