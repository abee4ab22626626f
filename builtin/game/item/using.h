#pragma once

#include "engine/item_def.h"

// What happens to the stack in a player's hand: it is dropped, eaten, used up or worn.
namespace keldra {

class Core;

/// An `on_use` that eats one item for `hp_change`, and leaves `replace_with_item`.
Callback<StackResult(ItemStack&, WorldObject, const PointedThing&)> item_eat(Core& core, int hp_change,
                                                                             ItemStack replace_with_item = {});

/// Takes one item off the stack, unless `user` is in creative mode.
void use_up_item(const Core& core, ItemStack& stack, WorldObject user);

/// Plays the `breaks` sound of a tool, if it has one.
void play_break_sound(Core& core, const ItemDef& tool, Vector pos);

/// Adds `stack` to the player's list "main" if all of it fits; else drops all of it at `pos`.
void give_or_drop(Core& core, WorldObject player, const ItemStack& stack, Vector pos);

/// Gives a player the item for something that they pick up, as `give_or_drop` does. In creative mode
/// one of each is enough.
void give_back(Core& core, WorldObject player, const ItemStack& item, Vector pos);

/// Where something that a player has no room for is dropped.
Vector feet_of(WorldObject player);

/// What the hooks of these names do until they are replaced; call them through `core`.
namespace standard {
StackResult item_drop(Core& core, ItemStack& stack, WorldObject dropper, Vector pos);
StackResult do_item_eat(Core& core, int hp_change, const ItemStack& replace_with_item, ItemStack& stack,
                        WorldObject user, const PointedThing& pointed);
}  // namespace standard

}  // namespace keldra
