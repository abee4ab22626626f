#pragma once

#include "mods/kqg_craftguide/recipe_book.h"
#include "mods/sfinv/forms.h"

namespace keldra::kqg_craftguide {

inline constexpr Translator S = get_translator("kqg_craftguide");

inline constexpr sfinv::BrowserControls controls{
    .filter = "filter", .search = "search", .clear = "clear", .prev = "prev", .next = "next"};

/// What one player is looking at.
struct View {
  static constexpr int columns = 8;
  static constexpr int page_size = columns * 4;

  /// In lower case.
  std::string filter{};
  /// Counted from 1, as is `rnum`.
  int pagenum = 1;
  Names items{};
  /// The item that was clicked last, as the client named it.
  std::optional<std::string> prev_item{};
  bool show_usages = false;
  /// Its recipes or its usages.
  Recipes recipes{};
  int rnum = 1;

  int pagemax() const { return std::max(1, (static_cast<int>(items.size()) + page_size - 1) / page_size); }
};

/// The content of the guide's page.
std::string draw_page(const Core& core, const RecipeBook& book, const View& view);

}  // namespace keldra::kqg_craftguide
