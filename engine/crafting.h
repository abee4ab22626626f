#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/item_stack.h"
#include "runtime/pinned.h"
#include "runtime/record.h"

// An ingredient is an item name, "group:a,b" for any item that is in all those groups, or "" for an
// empty cell.
namespace keldra {

/// What an ingredient leaves behind.
struct Replacement {
  Name ingredient{};
  ItemStack leaves{};
};

struct ShapedRecipe {
  ItemStack output{};
  /// Rows from the top; it matches anywhere in the grid.
  std::vector<Names> recipe{};
  std::vector<Replacement> replacements{};
};

struct ShapelessRecipe {
  ItemStack output{};
  Names recipe{};
  std::vector<Replacement> replacements{};
};

struct CookingRecipe {
  ItemStack output{};
  Name recipe{};
  double cooktime = 3;
  std::vector<Replacement> replacements{};
};

struct FuelRecipe {
  Name recipe{};
  double burntime = 1;
  std::vector<Replacement> replacements{};
};

/// Two worn tools of one kind make one with the uses of both, less `additional_wear`.
struct ToolRepairRecipe {
  double additional_wear = 0;
};

using Recipe = std::variant<ShapedRecipe, ShapelessRecipe, CookingRecipe, FuelRecipe, ToolRepairRecipe>;

KELDRA_ENUM(CraftMethod, normal, cooking, fuel)

struct CraftResult {
  ItemStack item{};
  /// Cooking or burning time; 0 when there is no recipe.
  double time = 0;
  /// What was left behind and found no place in the input.
  ItemList replacements{};
  /// The input after one craft; unchanged when there is no recipe.
  ItemList decremented_input{};
};

/// A recipe as the craft guide shows it.
struct RecipeInfo {
  CraftMethod method = CraftMethod::normal;
  /// The columns of the grid; 0 for a shapeless recipe; for cooking, the cooking time.
  double width = 0;
  /// Row by row.
  Names items{};
  ItemStack output{};

  KELDRA_RECORD(method, width, items, output)
};

/// The recipes. Queries work while mods load, and a recipe by name beats one by group.
class Crafting : public Interface {
 public:
  virtual void register_craft(const Recipe& recipe) = 0;

  virtual CraftResult get_craft_result(CraftMethod method, int width, const ItemList& items) const = 0;
  /// The recipes that make `output`, in the order of their registration.
  virtual std::vector<RecipeInfo> get_all_craft_recipes(Name output) const = 0;
};

}  // namespace keldra
