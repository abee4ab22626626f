#pragma once

#include "app/play/play.h"

// The words that name something in the world. Each reader fails when there is no such thing.
namespace keldra::app {

/// Whether a word is meant as a POS rather than as a name.
bool looks_like_position(std::string_view word);

/// [TARGET [ABOVE]]: a node, "@NAME" for that player or else the nearest such entity, or nothing.
PointedThing read_pointed(Play& play, Words words);

/// "LIST:N" of the current player, "POS:LIST:N" or "detached:NAME:LIST:N".
headless::Slot read_slot(Play& play, std::string_view word);
/// The inventory that has the slot.
Inventory& inventory_of(Play& play, const headless::Slot& slot);

}  // namespace keldra::app
