/*
 * Runs the inventory form as a set of registered pages with tabs, and keeps a context for each
 * player that holds the current page and the tabs last shown. Joining builds the first form, and
 * `set_page` builds a new one after the page has changed. `get_formspec` collects the visible tabs
 * before it calls the page, because the page's form reads them from the context. Submitted fields
 * go to `receive_fields`, which either switches tabs or passes them to the current page. Leaving
 * the game drops the context.
 */
#include "mods/sfinv/sfinv.h"

#include "mods/sfinv/forms.h"

namespace keldra::sfinv {
namespace {

constexpr Translator S = get_translator("sfinv");

constexpr const char* crafting_page = "sfinv:crafting";
constexpr std::string_view fallback_page = "404";

std::string crafting_form(WorldObject /*player*/, const SfinvContext& context) {
  return make_formspec(context,
                       "list[current_player;craft;1.75,0.5;3,3;]"
                       "list[current_player;craftpreview;5.75,1.5;1,1;]"
                       "image[4.75,1.5;1,1;sfinv_crafting_arrow.png]"
                       "listring[current_player;main]"
                       "listring[current_player;craft]",
                       /*show_inv=*/true);
}

}  // namespace

Sfinv::Sfinv(Core& core) : get_homepage_name([] { return crafting_page; }), core_(core) {
  core.register_on_joinplayer([this](WorldObject player) {
    if (enabled) set_player_inventory_formspec(player);
  });
  core.register_on_leaveplayer([this](WorldObject player) { contexts.erase(player->get_player_name()); });
  core.register_on_player_receive_fields(
      [this](WorldObject player, std::string_view formname, const FormFields& fields) {
        // An empty form name marks the inventory form; fields of other forms are left to their own
        // handlers.
        return enabled && formname.empty() ? receive_fields(player, fields) : false;
      });
  register_page(crafting_page, {.title = S("Crafting"), .get = crafting_form});
}

void Sfinv::register_page(std::string_view name, SfinvPageDef def) {
  if (name.empty()) fail("Invalid sfinv page. Requires a name");
  if (!def.get) fail("Invalid sfinv page. Def requires a get function.");
  if (pages_.contains(name)) fail("Attempt to register already registered sfinv page {}", dump(name));
  def.name = std::string(name);
  // The list keeps the order of registration for the tabs and points at the entries in the map.
  // `override_page` edits an entry in place, so the pointer and the tab's position stay the same.
  pages_in_order_.push_back(&pages_.emplace(name, std::move(def)).first->second);
}

void Sfinv::override_page(std::string_view name, const SfinvPageDef& def) {
  if (name.empty()) fail("Invalid sfinv page override. Requires a name");
  SfinvPageDef* page = find_in(pages_, name);
  if (!page) fail("Attempt to override sfinv page {} which does not exist.", dump(name));
  override_fields(*page, def);
}

SfinvContext& Sfinv::get_or_create_context(WorldObject player) {
  if (SfinvContext* context = find_in(contexts, player->get_player_name())) return *context;
  // The tabs are still unset here; they are filled in when the first form is built.
  return contexts[player->get_player_name()] = {.page = get_homepage_name(player)};
}

void Sfinv::set_context(WorldObject player, SfinvContext context) {
  contexts[player->get_player_name()] = std::move(context);
}

std::string Sfinv::get_page(WorldObject player) const {
  const SfinvContext* context = find_in(contexts, player->get_player_name());
  // Creates no context, so asking for the page of a player without one changes nothing.
  return context ? context->page : get_homepage_name(player);
}

void Sfinv::set_page(WorldObject player, std::string_view pagename) {
  const auto entered = pages_.find(pagename);
  if (entered == pages_.end()) fail("[sfinv] Couldn't find {}", dump(pagename));
  // `name` is the map's own key, which stays good even when `pagename` is a view into the tab list
  // that the new form replaces.
  const auto& [name, page] = *entered;

  SfinvContext& context = get_or_create_context(player);
  const SfinvPageDef* left = find_in(pages_, context.page);
  // The order matters to the callbacks: the old page still finds itself in `context.page`, the new
  // one finds its own name there, and the form is built after both have changed the context.
  if (left && left->on_leave) left->on_leave(player, context);
  context.page = name;
  if (page.on_enter) page.on_enter(player, context);
  set_player_inventory_formspec(player, context);
}

std::string Sfinv::get_formspec(WorldObject player, SfinvContext& context) {
  collect_tabs(player, context);
  const SfinvPageDef* page = find_in(pages_, context.page);
  // A page registered under the fallback name is shown for any missing page, and `context.page`
  // then keeps the missing name.
  if (!page) page = find_in(pages_, fallback_page);
  if (page) return page->get(player, context);

  const std::string homepage = get_homepage_name(player);
  // Switching to the homepage would not help when that is the missing page, so the form stays
  // empty.
  if (context.page == homepage) {
    core_.log.error("[sfinv] Couldn't find {}, which is also the old page", dump(homepage));
    return "";
  }
  const std::string missing = std::exchange(context.page, homepage);
  if (!pages_.contains(homepage)) fail("[sfinv] Invalid homepage");
  core_.log.warning("[sfinv] Couldn't find {} so switching to homepage", dump(missing));
  // Goes one level deep, since the page now set was just found to be registered.
  return get_formspec(player, context);
}

void Sfinv::set_player_inventory_formspec(WorldObject player, SfinvContext& context) {
  player->set_inventory_formspec(get_formspec(player, context));
}

void Sfinv::set_player_inventory_formspec(WorldObject player) {
  set_player_inventory_formspec(player, get_or_create_context(player));
}

void Sfinv::collect_tabs(WorldObject player, SfinvContext& context) const {
  Strings names;
  Strings titles;
  // Stays at the first tab when the current page is hidden or unknown.
  int selected = 1;
  for (const SfinvPageDef* page : pages_in_order_) {
    if (page->is_in_nav && !page->is_in_nav(player, context)) continue;
    names.push_back(*page->name);
    titles.push_back(*page->title);
    // Counts visible tabs only: with the second of three pages hidden, the third is selected as
    // number 2.
    if (*page->name == context.page) selected = static_cast<int>(names.size());
  }
  context.nav = std::move(names);
  context.nav_titles = std::move(titles);
  context.nav_idx = selected;
}

Verdict Sfinv::receive_fields(WorldObject player, const FormFields& fields) {
  SfinvContext* context = find_in(contexts, player->get_player_name());
  // Without a context it is unknown which page the fields belong to, so they are dropped and a
  // fresh form is sent.
  if (!context) {
    set_player_inventory_formspec(player);
    return false;
  }
  // The position refers to the tabs stored when the form was last built, not to a newly collected
  // list, whose numbering might differ.
  if (const auto position = fields.get(tabs_field); position && context->nav) {
    select_tab(player, *context->nav, *position);
    return std::nullopt;
  }
  const SfinvPageDef* page = find_in(pages_, context->page);
  if (!page || !page->on_player_receive_fields) return std::nullopt;
  return page->on_player_receive_fields(player, *context, fields);
}

void Sfinv::select_tab(WorldObject player, const Strings& nav, std::string_view position) {
  const double number = to_finite_number(position).value_or(0);
  const int tab = clamp_to(number);
  // Text that is no number became 0 and is ignored, as are 1.5, which no whole number equals, and
  // 4 when there are three tabs.
  if (tab != number || tab < 1 || tab > std::ssize(nav)) return;
  const std::string& name = nav[static_cast<std::size_t>(tab - 1)];
  // Checked here because `set_page` fails on an unknown name.
  if (pages_.contains(name)) set_page(player, name);
}

}  // namespace keldra::sfinv
