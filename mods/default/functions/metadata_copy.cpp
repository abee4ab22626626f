/*
 * Registers a copying recipe and a craft callback that moves the metadata across and gives the
 * original back.
 */
#include "mods/default/functions/metadata_copy.h"

namespace keldra::default_ {

void register_craft_metadata_copy(Core& core, Name ingredient, Name result) {
  core.crafting.register_craft(ShapelessRecipe{.output = result, .recipe = {ingredient, result}});
  core.register_on_craft([result](ItemStack& crafted, WorldObject, const ItemList& old_grid, Inventory& inventory) {
    // The callback sees other crafts too. It acts only if the result is the right item and one was
    // already in the grid.
    if (crafted.get_name() != result) return;
    const auto original = std::ranges::find(old_grid.rbegin(), old_grid.rend(), result, &ItemStack::get_name);
    if (original == old_grid.rend()) return;
    crafted.get_meta() = original->get_meta();
    // The distance to `rend` is the slot number counted from 1: an original at index 4 of the grid
    // gives 5.
    inventory.set_stack("craft", static_cast<int>(old_grid.rend() - original), *original);
  });
}

}  // namespace keldra::default_
