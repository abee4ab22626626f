/*
 * Links the recipe book to the inventory page and keeps one View for each player. Submitted form
 * fields go to apply, which changes the view and tells whether the page must be set again; drawing
 * reads the same view. Views are made when first asked for and dropped when the player leaves.
 */
#include "mods/kqg_craftguide/kqg_craftguide.h"

namespace keldra::kqg_craftguide {
namespace {

/// Moves `position` by one, round and round from 1 to `count`.
void rotate(int& position, int count, bool forward) {
  // Forward adds nothing because a position counted from 1 is already the next index counted from
  // 0. With a count of 5, forward from 5 gives 0 + 1 = 1, and back from 1 gives floored_mod(-1, 5)
  // + 1 = 5.
  position = floored_mod(position + (forward ? 0 : -2), count) + 1;
}

/// The first run of the characters that item names are made of.
std::string item_named_by(std::string_view button) {
  const auto is_name_character = [](char c) { return is_word_character(c) || c == ':'; };
  const auto* const first = std::ranges::find_if(button, is_name_character);
  return {first, std::find_if_not(first, button.end(), is_name_character)};
}

}  // namespace

CraftGuide::CraftGuide(Core& core, sfinv::Sfinv& sfinv) : core_(core) {
  // The book copies what is registered at that moment, so it waits for all mods. Views hold spans
  // into the book, so replacing it later would leave them dangling.
  core.register_on_mods_loaded([this] { book_ = RecipeBook(core_); });
  core.register_on_leaveplayer([this](WorldObject player) { views_.erase(player->get_player_name()); });

  const auto get = [this](WorldObject player, const sfinv::SfinvContext& context) {
    return make_formspec(context, draw_page(core_, book_, view_of(player)));
  };
  const auto receive_fields = [this, &sfinv](WorldObject player, sfinv::SfinvContext&, const FormFields& fields) {
    if (apply(player, fields)) sfinv.set_player_inventory_formspec(player);
  };
  sfinv.register_page("kqg_craftguide:craftguide",
                      {.title = formspec_escape(S("Recipes")), .get = get, .on_player_receive_fields = receive_fields});
}

View& CraftGuide::view_of(WorldObject player) {
  if (View* view = find_in(views_, player->get_player_name())) return *view;
  return views_[player->get_player_name()] = {.items = book_.items()};
}

bool CraftGuide::apply(WorldObject player, const FormFields& fields) {
  View& view = view_of(player);
  if (fields.contains(controls.clear)) {
    // This drops the clicked item and its recipes as well as the filter and the page.
    view = {.items = book_.items()};
    return true;
  }
  if (controls.asks_for_search(fields)) {
    const auto text = fields.get(controls.filter);
    return text && search(player, to_lower(*text));
  }
  if (fields.contains(controls.prev) || fields.contains(controls.next)) {
    rotate(view.pagenum, view.pagemax(), fields.contains(controls.next));
    // With a single page the turn ends where it began, so nothing needs redrawing.
    return view.pagemax() > 1;
  }
  if (fields.contains("recipe_next") || fields.contains("recipe_prev")) {
    if (view.recipes.empty()) return false;
    rotate(view.rnum, static_cast<int>(view.recipes.size()), fields.contains("recipe_next"));
    return true;
  }
  return select_item(view, fields);
}

bool CraftGuide::search(WorldObject player, std::string filter) {
  View& view = view_of(player);
  if (filter == view.filter) return false;

  const auto client = core_.server.get_player_information(player->get_player_name()).value_or(PlayerInformation{});
  // The filter must already be in lower case, as apply passes it. An empty filter is found in
  // every text and so brings back the whole list.
  const auto holds_filter = [&](std::string_view text) { return to_lower(text).find(filter) != std::string::npos; };
  view.items.clear();
  std::ranges::copy_if(book_.items(), std::back_inserter(view.items), [&](Name item) {
    if (holds_filter(item)) return true;
    const ItemDef* def = core_.registered_items[item];
    return def && holds_filter(core_.server.get_translated_string(client.lang_code, *def->description));
  });
  view.filter = std::move(filter);
  // The new list may have fewer pages than the old page number.
  view.pagenum = 1;
  return true;
}

bool CraftGuide::select_item(View& view, const FormFields& fields) const {
  const auto clicked =
      std::ranges::find_if(fields, [](const auto& field) { return field.first.find(':') != std::string::npos; });
  if (clicked == fields.end()) return false;

  std::string item = item_named_by(clicked->first);
  // Clicking the same item again switches between recipes and usages; a different item starts with
  // its recipes.
  view.show_usages = item == view.prev_item && !view.show_usages;
  view.recipes = view.show_usages ? book_.usages_of(item) : book_.recipes_of(item);
  view.prev_item = std::move(item);
  view.rnum = 1;
  return true;
}

}  // namespace keldra::kqg_craftguide
