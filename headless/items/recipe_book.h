#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/crafting.h"
#include "headless/items/item_pattern.h"

namespace keldra::headless {

/// Of the recipes that match, the one with the fewest groups wins, and of those the latest.
class RecipeBook final : public Crafting {
 public:
  explicit RecipeBook(const ItemTable& items) : items_(items) {}

  void register_craft(const Recipe& recipe) override;
  CraftResult get_craft_result(CraftMethod method, int width, const ItemList& items) const override;
  std::vector<RecipeInfo> get_all_craft_recipes(Name output) const override;

  struct Registered {
    RecipeInfo info;
    std::vector<Replacement> replacements;
  };
  /// Every recipe as it was given, in the order of registration, a fuel with its item in `items`;
  /// and the tool repair, when there is one. For a check of all content.
  std::vector<Registered> all_recipes() const;
  bool repairs_tools() const { return repair_.has_value(); }

 private:
  /// Cells row by row. With a width of 0 their places do not matter, and none is empty.
  template <class Cell>
  struct Grid {
    std::size_t width = 0;
    std::vector<Cell> cells{};
  };

  struct Entry {
    RecipeInfo info;
    double time = 0;
    Grid<ItemPattern> grid;
    std::ptrdiff_t group_count = 0;
    std::vector<Replacement> replacements;
  };

  void add(const ShapedRecipe& recipe);
  void add(const ShapelessRecipe& recipe);
  void add(const CookingRecipe& recipe);
  void add(const FuelRecipe& recipe);
  void add(const ToolRepairRecipe& recipe) { repair_ = recipe; }
  void add(RecipeInfo info, const Grid<Name>& grid, double time, const std::vector<Replacement>& replacements);

  static Grid<Name> trimmed(const Grid<Name>& grid);
  const Entry* find(CraftMethod method, const Grid<Name>& input) const;
  bool matches_in_any_order(const std::vector<ItemPattern>& patterns, const Names& names) const;
  ItemStack repaired_tool(const ItemList& input) const;
  void consume(CraftResult& result, std::vector<Replacement> replacements) const;

  const ItemTable& items_;
  std::deque<Entry> entries_;
  /// So that a furnace, which asks every second, does not walk the recipes of the grid.
  std::map<CraftMethod, std::vector<const Entry*>> by_method_;
  std::optional<ToolRepairRecipe> repair_;
};

}  // namespace keldra::headless
