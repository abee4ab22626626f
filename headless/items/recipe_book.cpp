/*
 * Stores recipes and works out what a craft input yields. The add overloads turn each kind of
 * recipe into one entry, which holds the recipe as registered for queries and a grid of patterns
 * for matching. get_craft_result resolves aliases, trims the input as shaped recipes were trimmed,
 * asks find for the best entry and lets consume use up the items; without a match, a normal craft
 * may still repair two tools. Names are resolved at lookup, so aliases registered after a recipe
 * count too.
 */
#include "headless/items/recipe_book.h"

#include <algorithm>
#include <functional>

#include "runtime/error.h"

namespace keldra::headless {
namespace {

Names without_gaps(Names names) {
  std::erase(names, Name());
  return names;
}

}  // namespace

void RecipeBook::register_craft(const Recipe& recipe) {
  std::visit([this](const auto& kind) { add(kind); }, recipe);
}

void RecipeBook::add(const ShapedRecipe& recipe) {
  Grid<Name> grid;
  for (const Names& row : recipe.recipe) grid.width = std::max(grid.width, row.size());
  for (const Names& row : recipe.recipe) {
    grid.cells.insert(grid.cells.end(), row.begin(), row.end());
    // Pads a short row with empty names up to the widest one, so that a cell's column is its index
    // modulo the width. Rows of a, b and c give the cells a, b, c and an empty one.
    grid.cells.resize(grid.cells.size() + grid.width - row.size());
  }
  add({.width = static_cast<double>(grid.width), .items = grid.cells, .output = recipe.output}, trimmed(grid), 0,
      recipe.replacements);
}

void RecipeBook::add(const ShapelessRecipe& recipe) {
  add({.items = recipe.recipe, .output = recipe.output}, {.cells = without_gaps(recipe.recipe)}, 0,
      recipe.replacements);
}

void RecipeBook::add(const CookingRecipe& recipe) {
  // The cooking time is stored twice: as the width that recipe queries report, and as the time of
  // a craft result.
  add({.method = CraftMethod::cooking, .width = recipe.cooktime, .items = {recipe.recipe}, .output = recipe.output},
      trimmed({.width = 1, .cells = {recipe.recipe}}), recipe.cooktime, recipe.replacements);
}

void RecipeBook::add(const FuelRecipe& recipe) {
  add({.method = CraftMethod::fuel, .items = {recipe.recipe}}, trimmed({.width = 1, .cells = {recipe.recipe}}),
      recipe.burntime, recipe.replacements);
}

void RecipeBook::add(RecipeInfo info, const Grid<Name>& grid, double time,
                     const std::vector<Replacement>& replacements) {
  // Trimming and gap removal leave no cells when every ingredient is empty, so this also catches
  // recipes made of blanks.
  if (grid.cells.empty()) fail("Crafting definition has no ingredients");
  if (info.method != CraftMethod::fuel && info.output.is_empty()) fail("Crafting definition is missing an output");

  std::vector<ItemPattern> patterns(grid.cells.begin(), grid.cells.end());
  const auto group_count = std::ranges::count_if(patterns, &ItemPattern::is_group);
  entries_.push_back({.info = std::move(info),
                      .time = time,
                      .grid = {.width = grid.width, .cells = std::move(patterns)},
                      .group_count = group_count,
                      .replacements = replacements});
  // The lists hold pointers into entries_, so an entry must keep its address for as long as the
  // book is in use.
  by_method_[entries_.back().info.method].push_back(&entries_.back());
}

/// The smallest rectangle that holds every ingredient.
RecipeBook::Grid<Name> RecipeBook::trimmed(const Grid<Name>& grid) {
  // The bounds start inside out, so a grid without ingredients leaves the loops below nothing to
  // copy and gets a width of 0. In a grid 3 wide with cells 4, 5 and 7 filled, left is 1, right 3,
  // top 1 and bottom 3, which yields cells 4, 5, 7 and 8.
  std::size_t left = grid.width;
  std::size_t top = grid.cells.size();
  std::size_t right = 0;
  std::size_t bottom = 0;
  for (std::size_t cell = 0; cell < grid.cells.size(); ++cell) {
    if (grid.cells[cell].empty()) continue;
    left = std::min(left, cell % grid.width);
    top = std::min(top, cell / grid.width);
    right = std::max(right, cell % grid.width + 1);
    bottom = cell / grid.width + 1;
  }

  Grid<Name> inner{.width = right > left ? right - left : 0};
  for (std::size_t row = top; row < bottom; ++row) {
    for (std::size_t cell = row * grid.width + left; cell < row * grid.width + right; ++cell) {
      // The last row of the input may be shorter than the width, and its absent cells count as
      // empty.
      inner.cells.push_back(cell < grid.cells.size() ? grid.cells[cell] : Name());
    }
  }
  return inner;
}

CraftResult RecipeBook::get_craft_result(CraftMethod method, int width, const ItemList& items) const {
  // A width below 1 is raised to 1, because trimmed divides by it.
  Grid<Name> input{.width = static_cast<std::size_t>(std::max(width, 1))};
  // Patterns expect names that are no aliases, so they are resolved before matching.
  for (const ItemStack& stack : items) input.cells.push_back(items_.resolve_alias(stack.get_name()));

  CraftResult result{.decremented_input = items};
  if (const Entry* entry = find(method, trimmed(input))) {
    result.item = items_.resolved(entry->info.output);
    result.time = entry->time;
    consume(result, entry->replacements);
  } else if (method == CraftMethod::normal) {
    result.item = repaired_tool(items);
    if (!result.item.is_empty()) consume(result, {});
  }
  return result;
}

const RecipeBook::Entry* RecipeBook::find(CraftMethod method, const Grid<Name>& input) const {
  const auto* candidates = find_in(by_method_, method);
  if (!candidates || input.cells.empty()) return nullptr;
  // Recipes without a shape ignore empty cells, so they are compared with the bare list of items.
  const Names loose = without_gaps(input.cells);
  const auto fits = [this](const ItemPattern& pattern, Name name) { return pattern.matches(name, items_); };
  const auto matches = [&](const Grid<ItemPattern>& grid) {
    if (grid.width == 0) return matches_in_any_order(grid.cells, loose);
    // Both grids are trimmed, so a shape matches wherever it lies in the input. Equal widths and
    // an equal number of cells also make the rows agree.
    return grid.width == input.width && std::ranges::equal(grid.cells, input.cells, fits);
  };

  const Entry* best = nullptr;
  for (const Entry* entry : *candidates) {
    // The entry with the fewest group patterns wins, as the more exact one. Only a greater count
    // is skipped, so among equals the one registered last wins: of three matches with counts 1, 0
    // and 0, the third is chosen.
    if (best && entry->group_count > best->group_count) continue;
    if (matches(entry->grid)) best = entry;
  }
  return best;
}

/// Gives each pattern an item of its own, moving earlier patterns on to other items where needed.
bool RecipeBook::matches_in_any_order(const std::vector<ItemPattern>& patterns, const Names& names) const {
  if (patterns.size() != names.size()) return false;
  // The owner of an item is the pattern that holds it at the moment. Suppose "group:wood" has
  // taken the oak, and the next pattern accepts nothing but oak: the first is then moved on to the
  // pine, and both fit. Simply taking the first free item would reject that input.
  std::vector<const ItemPattern*> owners(names.size());
  std::vector<bool> tried;
  const auto seat = [&](const auto& self, const ItemPattern& pattern) -> bool {
    for (std::size_t item = 0; item < names.size(); ++item) {
      if (tried[item] || !pattern.matches(names[item], items_)) continue;
      // Marked before the recursion, so that patterns displacing one another cannot go round in
      // circles.
      tried[item] = true;
      if (owners[item] && !self(self, *owners[item])) continue;
      owners[item] = &pattern;
      return true;
    }
    return false;
  };
  return std::ranges::all_of(patterns, [&](const ItemPattern& pattern) {
    // Each new pattern may try every item again, since earlier searches may have changed the
    // owners.
    tried.assign(names.size(), false);
    return seat(seat, pattern);
  });
}

ItemStack RecipeBook::repaired_tool(const ItemList& input) const {
  ItemList tools = input;
  // With the empty stacks gone, the two tools may lie in any cells of the input.
  std::erase_if(tools, std::mem_fn(&ItemStack::is_empty));
  if (!repair_ || tools.size() != 2 || tools[0].get_name() != tools[1].get_name()) return {};
  const ItemDef* def = items_.find_item(tools[0].get_name());
  if (!def || *def->type != ItemType::tool || def->group("disable_repair") != 0) return {};

  constexpr double whole_life = ItemStack::max_wear + 1;
  // The remaining lives of the tools are added up. Wears of 0.75 and 0.5 of a whole life leave
  // 0.25 and 0.5, so the result is worn by 0.25; an additional_wear of -0.02 lowers that to 0.23.
  const double wear = tools[0].get_wear() + tools[1].get_wear() - whole_life + repair_->additional_wear * whole_life;
  ItemStack repaired = tools[0].peek_item();
  // Two lightly worn tools give a negative sum, which becomes a tool without wear.
  repaired.set_wear(std::max(0, clamp_to(math::round(wear))));
  return repaired;
}

/// Takes one item from each cell. Each replacement is used once: it takes the emptied cell.
void RecipeBook::consume(CraftResult& result, std::vector<Replacement> replacements) const {
  for (ItemStack& stack : result.decremented_input) {
    if (stack.is_empty()) continue;
    const Name used = items_.resolve_alias(stack.take_item().get_name());
    // The replacements are this call's own copy, so erasing a used one does not touch the recipe.
    // A cell that still holds items keeps them, and what the ingredient leaves behind goes to
    // result.replacements instead.
    const auto replacement = std::ranges::find_if(replacements, [&](const Replacement& candidate) {
      return ItemPattern(candidate.ingredient).matches(used, items_);
    });
    if (replacement == replacements.end()) continue;
    (stack.is_empty() ? stack : result.replacements.emplace_back()) = items_.resolved(replacement->leaves);
    replacements.erase(replacement);
  }
}

std::vector<RecipeInfo> RecipeBook::get_all_craft_recipes(Name output) const {
  std::vector<RecipeInfo> recipes;
  output = items_.resolve_alias(output);
  // Fuel recipes are registered without an output, so an empty name must not get as far as the
  // comparison.
  if (output.empty()) return recipes;
  for (const Entry& entry : entries_) {
    if (items_.resolve_alias(entry.info.output.get_name()) != output) continue;
    // The names are resolved in a copy, and the entry stays as it was registered.
    RecipeInfo& info = recipes.emplace_back(entry.info);
    info.output.set_name(output);
    for (Name& item : info.items) item = items_.resolve_alias(item);
  }
  return recipes;
}

// Returns the recipes in entry order with their names as registered; unlike get_all_craft_recipes
// it resolves no aliases.
std::vector<RecipeBook::Registered> RecipeBook::all_recipes() const {
  std::vector<Registered> recipes;
  recipes.reserve(entries_.size());
  for (const Entry& entry : entries_) recipes.push_back({entry.info, entry.replacements});
  return recipes;
}

}  // namespace keldra::headless
