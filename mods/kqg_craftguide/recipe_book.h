#pragma once

#include <span>
#include <unordered_map>

#include "builtin/game/core.h"

namespace keldra::kqg_craftguide {

using Recipes = std::span<const RecipeInfo>;

/// An ingredient such as "group:flower,color_red".
struct GroupIngredient {
  /// As they are written.
  Names groups{};
  /// The item that is drawn for it; it need not be registered.
  Name representative{};
  /// The items of the guide that are in all of the groups.
  Names members{};
};

/// How each item is made and what it is used for, as the registries stand at construction.
class RecipeBook {
 public:
  RecipeBook() = default;
  explicit RecipeBook(const Core& core);

  /// Every item that has a recipe or a usage, sorted by name.
  const Names& items() const { return items_; }

  Recipes recipes_of(std::string_view item) const { return look_up(recipes_, item); }
  /// Where the item serves as the member of a group, it stands in the group's cells.
  Recipes usages_of(std::string_view item) const { return look_up(usages_, item); }

  /// Null for a plain ingredient.
  const GroupIngredient* find_group(Name ingredient) const { return find_in(groups_, ingredient); }

 private:
  using Index = std::unordered_map<Name, std::vector<RecipeInfo>>;

  static Recipes look_up(const Index& index, std::string_view item);
  void learn_groups(const ItemMap& items, const RecipeInfo& recipe);
  bool is_displayable(const ItemMap& items, const RecipeInfo& recipe) const;
  void enter_usages(const ItemMap& items, const RecipeInfo& recipe);

  Names items_;
  Index recipes_;
  Index usages_;
  std::unordered_map<Name, GroupIngredient> groups_;
};

}  // namespace keldra::kqg_craftguide
