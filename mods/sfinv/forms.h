#pragma once

#include "mods/sfinv/sfinv.h"

// What pages build their forms from.
namespace keldra::sfinv {

inline constexpr std::string_view tabs_field = "sfinv_nav_tabs";

/// The tab header; a single page gets none.
std::string get_nav_fs(const Strings& nav, int current_idx);

/// A whole form. With `show_inv`, the player's items take the room from height 5.2 down.
std::string make_formspec(const SfinvContext& context, std::string_view content, bool show_inv = false,
                          std::string_view size = "size[8,9.1]");

/// The field names of a row of controls that searches and pages through a list of items.
struct BrowserControls {
  std::string_view filter{};
  std::string_view search{};
  std::string_view clear{};
  std::string_view prev{};
  std::string_view next{};

  /// Whether the search button was pressed, or Enter in the filter.
  bool asks_for_search(const FormFields& fields) const {
    return fields.contains(search) || fields.get("key_enter_field") == filter;
  }

  std::string tooltips(Translator S) const;
};

/// `text` is escaped.
std::string tooltip(std::string_view element, std::string_view text);

}  // namespace keldra::sfinv
