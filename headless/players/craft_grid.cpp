/*
 * Works out what the craft grid makes, both for a real craft and for the preview slot. Crafting
 * goes from the recipe to the room check, then uses up the input, asks the game's hook and hands
 * over the items.
 */
#include "headless/players/craft_grid.h"

namespace keldra::headless {

CraftResult CraftGrid::result_of(const ItemList& grid) const {
  return recipes_.get_craft_result(CraftMethod::normal, Player::craft_width, grid);
}

void CraftGrid::craft(Player& player) {
  if (!players_.check_privilege(player.get_player_name(), "interact")) return;
  Inventory& inventory = player.get_inventory();
  // A copy, since the hook needs the grid as it was and a failure has to restore it.
  const ItemList old_grid = inventory.get_list(Player::craft_list);
  CraftResult result = result_of(old_grid);
  if (result.item.is_empty() || !inventory.room_for_item(Player::main_list, result.item)) return;

  inventory.set_list(Player::craft_list, result.decremented_input);
  try {
    result.item = game_->on_craft(result.item, player.handle(), old_grid, inventory);
  } catch (...) {
    // The input is already used up here, so without this a throwing hook would cost the player the
    // ingredients.
    inventory.set_list(Player::craft_list, old_grid);
    throw;
  }

  const auto hand_over = [&](const ItemStack& stack) {
    const ItemStack left = inventory.add_item(Player::main_list, stack);
    if (!left.is_empty()) game_->spawn_item(player.get_pos(), left);
  };
  hand_over(result.item);
  std::ranges::for_each(result.replacements, hand_over);
}

void CraftGrid::update_preview(Player& player) {
  Inventory& inventory = player.get_inventory();
  if (inventory.get_list(Player::craft_list) == player.previewed_grid) return;
  // Remembered before the prediction runs, so an unchanged grid is not worked out again. An empty
  // result is still written below, which clears an old preview.
  const ItemList& grid = player.previewed_grid.emplace(inventory.get_list(Player::craft_list));

  ItemStack preview = result_of(grid).item;
  if (!preview.is_empty())
    game_.guard([&] { preview = game_->craft_predict(preview, player.handle(), grid, inventory); });
  inventory.set_stack(Player::preview_list, 1, preview);
}

}  // namespace keldra::headless
