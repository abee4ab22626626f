/*
 * Builds the form text that pages share: the tab header, the player's item lists and the tooltips.
 * `make_formspec` puts the size first and the page's own content last, and takes the tabs from the
 * context, so these must have been collected beforehand.
 */
#include "mods/sfinv/forms.h"

#include "mods/default/forms.h"

namespace keldra::sfinv {
namespace {

std::string player_inventory() {
  return default_::get_hotbar_bg(0, 5.2) +
         "list[current_player;main;0,5.2;8,1;]"
         "list[current_player;main;0,6.35;8,3;8]";
}

}  // namespace

std::string get_nav_fs(const Strings& nav, int current_idx) {
  if (nav.size() <= 1) return "";
  // `current_idx` counts from 1, as does the position that comes back in `tabs_field` when a tab
  // is clicked.
  return concat("tabheader[0,0;", tabs_field, ";", join(nav, ","), ";", current_idx, ";true;false]");
}

std::string make_formspec(const SfinvContext& context, std::string_view content, bool show_inv, std::string_view size) {
  return concat(size, get_nav_fs(context.nav_titles, context.nav_idx), show_inv ? player_inventory() : "", content);
}

std::string BrowserControls::tooltips(Translator S) const {
  return concat(tooltip(search, S("Search")), tooltip(clear, S("Reset")), tooltip(prev, S("Previous page")),
                tooltip(next, S("Next page")));
}

std::string tooltip(std::string_view element, std::string_view text) {
  return concat("tooltip[", element, ";", formspec_escape(text), "]");
}

}  // namespace keldra::sfinv
