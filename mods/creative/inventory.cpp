/*
 * Gives a player a detached inventory filled with the items of the open tab, and draws the pages
 * that show it 32 slots at a time. The constructor registers the tabs first; their tables are
 * filled once all mods have loaded. Showing a page brings the player's list up to date and then
 * builds the form from the same `CreativeState`, so the page count fits the list. A click or a
 * search changes only that state, after which the page is drawn again.
 */
#include "mods/creative/inventory.h"

#include "mods/creative/texts.h"
#include "mods/sfinv/forms.h"

namespace keldra::creative {
namespace {

using sfinv::SfinvContext;

// Must agree with the `8,4` that `page_content` writes for the list.
constexpr int page_size = 8 * 4;
/// The answer of `allow_take` that gives the items and leaves the slot as it is.
constexpr int endless = -1;

constexpr sfinv::BrowserControls controls{.filter = "creative_filter",
                                          .search = "creative_search",
                                          .clear = "creative_clear",
                                          .prev = "creative_prev",
                                          .next = "creative_next"};

// Rounds up: 33 items give (33 + 31) / 32 = 2 pages, and an empty result gives 0.
int page_count(const CreativeState& state) { return (state.size + page_size - 1) / page_size; }

std::string inventory_name(std::string_view player_name) { return concat("creative_", player_name); }

std::string button(double x, std::string_view name) {
  return concat("image_button[", x, ",4.05;0.8,0.8;", name, "_icon.png;", name, ";]");
}

std::string page_content(std::string_view player_name, const CreativeState& state) {
  const std::string page = colorize("#FFFF00", concat(state.start_i / page_size + 1));
  const std::string list = concat("detached:", inventory_name(player_name), ";main");
  // The filter is the player's own text: without the escaping, a bracket or semicolon in it would
  // end the field early.
  return concat("label[5.8,4.15;", page, " / ", page_count(state), "]",
                "image[4.08,4.2;0.8,0.8;creative_trash_icon.png]"
                "list[detached:trash;main;4,4.1;1,1;]"
                "listcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]"
                "listring[]",
                button(5, controls.prev), button(7.2, controls.next), button(2.6, controls.search),
                button(3.25, controls.clear), controls.tooltips(S),
                "listring[current_player;main]"
                "field_close_on_enter[creative_filter;false]"
                "field[0.3,4.2;2.8,1.2;creative_filter;;",
                formspec_escape(state.filter), "]listring[", list, "]list[", list, ";0,0;8,4;", state.start_i, "]");
}

void turn_page(CreativeState& state, int direction) {
  // Wraps round at both ends: with 3 pages, going back from the first gives floored_mod(-1, 3) = 2
  // and so slot 64. When nothing matches, the page count is 0 and the 1 keeps the divisor valid.
  state.start_i = floored_mod(state.start_i / page_size + direction, std::max(page_count(state), 1)) * page_size;
}

// Goes back to the first slot, since the new result may be too short for the old one. Leaves
// `old_filter` alone: its difference from `filter` is what makes `update_creative_inventory`
// refill the list.
void start_search(CreativeState& state, std::string_view text) {
  state.start_i = 0;
  state.filter = to_lower(text);
}

/// True when the form is to be rebuilt.
bool apply(CreativeState& state, const FormFields& fields) {
  // The order decides when several fields arrive together: `quit` is tested after the search, so a
  // search that also closes the form is still carried out.
  if (fields.contains(controls.clear)) {
    start_search(state, "");
  } else if (controls.asks_for_search(fields)) {
    const auto text = fields.get(controls.filter);
    if (!text) return false;
    start_search(state, *text);
  } else if (fields.contains("quit")) {
    return false;
  } else if (fields.contains(controls.prev)) {
    turn_page(state, -1);
  } else if (fields.contains(controls.next)) {
    turn_page(state, 1);
  }
  return true;
}

// `owner` is copied into the log callback, which outlives this call. The privilege is asked for at
// each action, not just when the inventory is made.
DetachedInventoryCallbacks supply_callbacks(Core& core, const std::string& owner) {
  const auto is_creative = [&core](WorldObject player) { return core.is_creative_enabled(player->get_player_name()); };
  return {
      .allow_move =
          [is_creative](Inventory&, const InventoryMove& move) {
            // A move that ends in `main` is refused with 0, so the slots keep the order that the
            // search gave them.
            return is_creative(move.player) && move.to_list != "main" ? move.count : 0;
          },
      .allow_put = [] { return 0; },
      .allow_take = [is_creative](Inventory&,
                                  const InventoryTransfer& take) { return is_creative(take.player) ? endless : 0; },
      .on_take =
          [&core, owner](Inventory&, const InventoryTransfer& take) {
            if (take.stack.is_empty()) return;
            core.log.action("{} takes {} from creative inventory", owner, take.stack.get_name());
          },
  };
}

}  // namespace

CreativeInventory::CreativeInventory(Core& core, sfinv::Sfinv& sfinv) : core_(core), sfinv_(sfinv) {
  create_trash();
  // The pages keep references to these member tables, which are still empty here and are filled by
  // the callback below.
  register_tab("all", S("All"), all_);
  register_tab("nodes", S("Nodes"), nodes_);
  register_tab("tools", S("Tools"), tools_);
  register_tab("craftitems", S("Items"), craftitems_);
  core.register_on_mods_loaded([this] { sort_items_into_tabs(); });
  sfinv.get_homepage_name.replace([&core](const auto& previous, WorldObject player) {
    return core.is_creative_enabled(player->get_player_name()) ? "creative:all" : previous(player);
  });
}

void CreativeInventory::register_tab(std::string_view name, std::string title, const ItemTable& items) {
  const auto get = [this, &items](WorldObject player, const SfinvContext& context) {
    const std::string& player_name = player->get_player_name();
    update_creative_inventory(player_name, items);
    return make_formspec(context, page_content(player_name, state_of(player_name)) + formspec_add, /*show_inv=*/true);
  };
  const auto receive_fields = [this](WorldObject player, SfinvContext& context, const FormFields& fields) {
    if (apply(state_of(player->get_player_name()), fields)) sfinv_.set_player_inventory_formspec(player, context);
  };
  const auto rewind = [this](WorldObject player) {
    // Looks without creating, as a new state starts at slot 0 anyway. The filter stays, so a
    // search carries over to the next tab.
    if (CreativeState* state = find_in(states_, player->get_player_name())) state->start_i = 0;
  };
  sfinv_.register_page(
      concat(page_prefix, name),
      {.title = std::move(title),
       .get = get,
       .is_in_nav = [this](WorldObject player) { return core_.is_creative_enabled(player->get_player_name()); },
       .on_player_receive_fields = receive_fields,
       .on_enter = rewind});
}

CreativeState& CreativeInventory::init_creative_inventory(WorldObject player) {
  if (!player->is_player()) fail("Only a player who is online can get a creative inventory");
  const std::string& name = player->get_player_name();
  Inventory& inventory = core_.create_detached_inventory(inventory_name(name), supply_callbacks(core_, name), name);
  // Replaces any former state. `old_content` starts as null, so the first update fills the list
  // although both filters are empty and equal.
  return states_[name] = {.inventory = &inventory};
}

void CreativeInventory::update_creative_inventory(std::string_view player_name, const ItemTable& tab_content) {
  CreativeState& state = state_of(player_name);
  // One list serves all tabs, so the table counts as well as the filter: going from nodes to tools
  // refills the list under an unchanged filter.
  if (state.filter == state.old_filter && state.old_content == &tab_content) return;
  state.old_filter = state.filter;
  state.old_content = &tab_content;

  // Built once for each table and kept under its address; items added to the table after that do
  // not show up.
  const Listing& listing = listings_.try_emplace(&tab_content, tab_content).first->second;
  const auto client = core_.server.get_player_information(player_name);
  ItemList items = listing.search(state.filter, core_.server, client ? client->lang_code : "");
  state.size = static_cast<int>(items.size());
  state.inventory->set_size("main", state.size);
  state.inventory->set_list("main", std::move(items));
}

void CreativeInventory::create_trash() {
  Inventory& trash = core_.create_detached_inventory(
      "trash", {.allow_put = [](Inventory&, const InventoryTransfer& put) { return put.stack.get_count(); },
                .on_put = [](Inventory& inventory) { inventory.set_list("main", {}); }});
  trash.set_size("main", 1);
}

void CreativeInventory::sort_items_into_tabs() {
  for (const ItemDef* def : core_.registered_items) {
    all_.push_back(def);
    if (ItemTable* table = table_for(*def)) table->push_back(def);
  }
}

/// A group that names a kind goes before the item's own type.
ItemTable* CreativeInventory::table_for(const ItemDef& def) {
  // The first match wins, so an item in both `node` and `tool` is listed as a node.
  if (def.groups->contains("node")) return &nodes_;
  if (def.groups->contains("tool")) return &tools_;
  if (def.groups->contains("craftitem")) return &craftitems_;
  switch (*def.type) {
    case ItemType::node: return &nodes_;
    case ItemType::tool: return &tools_;
    case ItemType::craft: return &craftitems_;
    case ItemType::none: break;
  }
  return nullptr;
}

CreativeState& CreativeInventory::state_of(std::string_view player_name) {
  CreativeState* state = find_in(states_, player_name);
  return state ? *state : init_creative_inventory(core_.objects.get_player_by_name(player_name));
}

}  // namespace keldra::creative
