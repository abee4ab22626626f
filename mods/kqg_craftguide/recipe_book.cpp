/*
 * Indexes the crafting recipes by the item they make and by the items they use. The constructor
 * takes each recipe of a shown item through fixed steps: its group ingredients are resolved, it is
 * dropped if something in it cannot be drawn, and copies are filed under its ingredients. Lookups
 * return spans into the stored vectors, so they are valid only while the book lives unchanged.
 */
#include "mods/kqg_craftguide/recipe_book.h"

namespace keldra::kqg_craftguide {
namespace {

constexpr std::string_view group_prefix = "group:";
const Name hidden_group = "not_in_craft_guide";

const TextMap<Name> stereotypes = {
    {"dye", "dye:white"},
    {"wool", "wool:white"},
    {"coal", "default:coal_lump"},
    {"vessel", "vessels:glass_bottle"},
    {"flower", "flowers:dandelion_yellow"},
};

bool is_shown(const ItemDef& def) { return def.group(hidden_group) != 1 && !def.description->empty(); }

// A stereotype is returned without asking whether it is registered, while the "default:" name,
// such as default:stone for "stone", counts only if it is.
std::optional<Name> typical_item(const ItemMap& items, Name group) {
  if (const Name* stereotype = find_in(stereotypes, group.str())) return *stereotype;
  const auto namesake = Name::find("default:" + group.str());
  return namesake && items[*namesake] ? namesake : std::nullopt;
}

GroupIngredient read_group_ingredient(const ItemMap& items, std::string_view text) {
  GroupIngredient ingredient;
  for (const std::string& group : split(text.substr(group_prefix.size()))) ingredient.groups.emplace_back(group);

  // Only a single group has a typical item. For several, or when none is found, the first item in
  // all of the groups is drawn, even one that the guide hides; members takes shown items only.
  auto representative = ingredient.groups.size() == 1 ? typical_item(items, ingredient.groups.front()) : std::nullopt;
  for (const ItemDef* def : items) {
    if (!std::ranges::all_of(ingredient.groups, [&](Name group) { return def->groups->contains(group); })) continue;
    if (!representative) representative = *def->name;
    if (is_shown(*def)) ingredient.members.push_back(*def->name);
  }
  ingredient.representative = representative.value_or(":unknown");
  return ingredient;
}

}  // namespace

RecipeBook::RecipeBook(const Core& core) {
  const ItemMap& items = core.registered_items;
  for (const ItemDef* def : items) {
    if (!is_shown(*def)) continue;
    for (RecipeInfo& recipe : core.crafting.get_all_craft_recipes(*def->name)) {
      // This comes before is_displayable and enter_usages, which both look the groups up.
      learn_groups(items, recipe);
      if (!is_displayable(items, recipe)) continue;
      enter_usages(items, recipe);
      // Moved last, because enter_usages still copies from the recipe.
      recipes_[*def->name].push_back(std::move(recipe));
    }
  }
  for (const ItemDef* def : items) {
    if (recipes_.contains(*def->name) || usages_.contains(*def->name)) items_.push_back(*def->name);
  }
  std::ranges::sort(items_, std::less<>{});
}

Recipes RecipeBook::look_up(const Index& index, std::string_view item) {
  // The text may come from a client, and one that matches no known name gives an empty span.
  const auto name = Name::find(item);
  const auto* recipes = name ? find_in(index, *name) : nullptr;
  return recipes ? Recipes(*recipes) : Recipes();
}

void RecipeBook::learn_groups(const ItemMap& items, const RecipeInfo& recipe) {
  for (const Name ingredient : recipe.items) {
    if (ingredient.str().starts_with(group_prefix) && !groups_.contains(ingredient)) {
      groups_[ingredient] = read_group_ingredient(items, ingredient);
    }
  }
}

bool RecipeBook::is_displayable(const ItemMap& items, const RecipeInfo& recipe) const {
  return std::ranges::all_of(recipe.items, [&](Name ingredient) {
    const GroupIngredient* group = find_group(ingredient);
    return ingredient.empty() || items[group ? group->representative : ingredient] != nullptr;
  });
}

void RecipeBook::enter_usages(const ItemMap& items, const RecipeInfo& recipe) {
  Names entered;
  const auto enter_once = [&](Name item, Name ingredient) {
    if (std::ranges::find(entered, item) != entered.end()) return;
    entered.push_back(item);
    // In the copy filed under wool:red, each "group:wool" cell becomes wool:red. The check above
    // keeps an ingredient that fills several cells from filing the recipe twice.
    std::ranges::replace(usages_[item].emplace_back(recipe).items, ingredient, item);
  };

  // is_displayable has passed the recipe, so a plain ingredient is registered and its definition
  // can be read.
  for (const Name ingredient : recipe.items) {
    if (const GroupIngredient* group = find_group(ingredient)) {
      for (const Name member : group->members) enter_once(member, ingredient);
    } else if (!ingredient.empty() && is_shown(*items[ingredient])) {
      enter_once(ingredient, ingredient);
    }
  }
}

}  // namespace keldra::kqg_craftguide
