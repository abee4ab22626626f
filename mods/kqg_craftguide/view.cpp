/*
 * Builds the formspec text of the guide's page from a player's View, without changing it. The page
 * is the item list, the search and page controls, and the recipe area below them, joined in that
 * order. Button names come back as form fields: item and group buttons carry an item name, whose
 * colon tells them from the controls, so names here must change together with the code in
 * CraftGuide that reads them.
 */
#include "mods/kqg_craftguide/view.h"

#include "mods/kqg_craftguide/group_names.h"

namespace keldra::kqg_craftguide {
namespace {

using sfinv::tooltip;

// The grid takes columns 0 to 2 of the recipe area; the arrow stands in column 3 and the output in
// column 4.
constexpr int max_grid_side = 3;

/// The place of a cell of the recipe area.
Vector2 recipe_cell(int column, int row) { return {column + 0.5, row + 5.6}; }

std::string label(Vector2 at, std::string_view text) {
  return concat("label[", at.x, ",", at.y, ";", formspec_escape(text), "]");
}

std::string image_button(Vector2 at, std::string_view icon, std::string_view name) {
  return concat("image_button[", at.x, ",", at.y, ";0.8,0.8;craftguide_", icon, "_icon.png;", name, ";]");
}

std::string cell_button(Vector2 at, std::string_view item, std::string_view name, std::string_view caption = "") {
  return concat("item_image_button[", at.x, ",", at.y, ";1.05,1.05;", formspec_escape(item), ";", name, ";", caption,
                "]");
}

// The button shows the full item string but is named by the item alone, which is what a click has
// to look up. Only fuels get a tooltip here, and it repeats the description so that the fuel line
// stands below it.
std::string item_button(const Core& core, Vector2 at, const ItemStack& item) {
  const Name name = item.get_name();
  std::string button = cell_button(at, item.to_string(), name);
  if (core.crafting.get_craft_result(CraftMethod::fuel, 1, {item}).time > 0) {
    const ItemDef* def = core.registered_items[name];
    button += tooltip(name, concat(def ? *def->description : S("Unknown Item"), "\n", colorize("orange", S("Fuel"))));
  }
  return button;
}

/// Its name begins with the representative's, so that a click shows that item.
std::string group_button(Vector2 at, const GroupIngredient& group) {
  // For the wool group this gives "wool:white.wool". The click handler stops reading at the dot,
  // and the groups after it keep apart buttons that share a representative but differ in groups.
  const std::string name = formspec_escape(concat(group.representative, ".", join(group.groups, "+")));
  return cell_button(at, group.representative, name, "\nG") + tooltip(name, describe_groups(group.groups));
}

std::string draw_item_list(const Core& core, const View& view) {
  if (view.items.empty()) return label({3, 2}, S("No items to show."));
  // Pages count from 1 and hold 32 items, so page 2 starts at index 32.
  const Names::size_type first = static_cast<Names::size_type>(view.pagenum - 1) * View::page_size;
  std::string form;
  for (std::size_t place = 0; place < View::page_size && first + place < view.items.size(); ++place) {
    // Place 10 falls in row 1, column 2, as a row holds eight.
    const auto [row, column] = std::div(static_cast<int>(place), View::columns);
    form += item_button(core, {static_cast<double>(column), static_cast<double>(row)}, view.items[first + place]);
  }
  return form;
}

std::string draw_controls(const View& view) {
  constexpr double y = 4.05;
  // The filter is written back into the field so that it survives a redraw, and pressing Enter
  // there searches without closing the form.
  return concat("field[0.3,4.2;2.8,1.2;filter;;", formspec_escape(view.filter), "]field_close_on_enter[filter;false]",
                label({5.8, 4.15}, concat(colorize("yellow", concat(view.pagenum)), " / ", view.pagemax())),
                image_button({2.6, y}, "search", controls.search), image_button({3.25, y}, "clear", controls.clear),
                image_button({5, y}, "prev", controls.prev), image_button({7.2, y}, "next", controls.next),
                controls.tooltips(S));
}

std::string draw_recipe_controls(const View& view) {
  std::string form =
      label({5.8, 6.6}, S(view.show_usages ? "Usage @1 of @2" : "Recipe @1 of @2", view.rnum, view.recipes.size()));
  if (view.recipes.size() == 1) return form;
  return concat(form, image_button({5.8, 7.2}, "prev", "recipe_prev"), image_button({6.8, 7.2}, "next", "recipe_next"),
                tooltip("recipe_prev", S("Previous recipe")), tooltip("recipe_next", S("Next recipe")));
}

/// The ingredients up to the last cell that holds one.
std::span<const Name> used_cells(const RecipeInfo& recipe) {
  // Empty cells at the end would add rows and could push a small recipe out of the middle row.
  // Those between ingredients stay, since a cell's index decides its place.
  std::span<const Name> cells = recipe.items;
  while (!cells.empty() && cells.back().empty()) cells = cells.first(cells.size() - 1);
  return cells;
}

int grid_width(const RecipeInfo& recipe) {
  // Tested first because a cooking recipe keeps its cooking time in width.
  if (recipe.method == CraftMethod::cooking) return 1;
  if (recipe.width >= 1) return clamp_to(recipe.width);
  // From here on the recipe is shapeless and the count picks the side: one item gives 1, two to
  // four give 2, more give 3.
  if (recipe.items.size() == 1) return 1;
  return recipe.items.size() <= 4 ? 2 : 3;
}

/// The small image above the arrow.
std::string draw_method(const RecipeInfo& recipe) {
  const auto icon = [](std::string_view image, std::string_view text) {
    constexpr std::string_view area = "3.7,6.1;0.5,0.5";
    return concat("image[", area, ";", image, "]", tooltip(area, text));
  };
  if (recipe.method == CraftMethod::cooking) {
    return icon("craftguide_furnace.png", S("Cooking time: @1", colorize("yellow", number_text(recipe.width))));
  }
  return recipe.width == 0 ? icon("craftguide_shapeless.png", S("Shapeless")) : "";
}

std::string draw_recipe(const Core& core, const RecipeBook& book, const RecipeInfo& recipe) {
  const std::span<const Name> cells = used_cells(recipe);
  const int width = grid_width(recipe);
  // Rounds up: four cells at width 3 give 3 / 3 + 1 = 2 rows.
  const int rows = (static_cast<int>(cells.size()) - 1) / width + 1;
  if (width > max_grid_side || rows > max_grid_side) {
    return label(recipe_cell(0, 1), S("Recipe is too big to be displayed."));
  }

  std::string form;
  int place = 0;
  for (const Name ingredient : cells) {
    // The place advances for empty cells too, which keeps the gaps of a shaped recipe.
    const auto [row, column] = std::div(place++, width);
    if (ingredient.empty()) continue;
    // Narrow recipes are set against the arrow, so width 2 uses columns 1 and 2. A single row goes
    // in the middle, level with the arrow and the output.
    const Vector2 at = recipe_cell(max_grid_side - width + column, rows == 1 ? 1 : row);
    const GroupIngredient* group = book.find_group(ingredient);
    form += group ? group_button(at, *group) : item_button(core, at, ingredient);
  }
  const Vector2 arrow = recipe_cell(3, 1);
  return concat(form, draw_method(recipe), "image[", arrow.x, ",", arrow.y, ";1,1;sfinv_crafting_arrow.png]",
                item_button(core, recipe_cell(4, 1), recipe.output));
}

std::string draw_recipe_area(const Core& core, const RecipeBook& book, const View& view) {
  if (!view.recipes.empty()) {
    // rnum stays between 1 and the number of recipes: select_item sets it to 1 and rotate keeps it
    // in range.
    return draw_recipe_controls(view) + draw_recipe(core, book, view.recipes[static_cast<std::size_t>(view.rnum - 1)]);
  }
  // Nothing has been clicked yet, so there is no missing recipe to report.
  if (!view.prev_item) return "";
  return label(recipe_cell(2, 1), view.show_usages ? concat(S("No usages."), "\n", S("Click again to show recipes."))
                                                   : concat(S("No recipes."), "\n", S("Click again to show usages.")));
}

}  // namespace

std::string draw_page(const Core& core, const RecipeBook& book, const View& view) {
  return concat(draw_item_list(core, view), draw_controls(view), draw_recipe_area(core, book, view));
}

}  // namespace keldra::kqg_craftguide
