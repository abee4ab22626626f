#pragma once

#include "mods/creative/listing.h"
#include "mods/sfinv/sfinv.h"

namespace keldra::creative {

/// One player's view of the creative pages. It outlasts the connection.
struct CreativeState {
  /// The detached inventory that holds the listed items.
  Inventory* inventory = nullptr;
  int size = 0;
  /// In lower case.
  std::string filter{};
  /// The first slot shown, counted from 0.
  int start_i = 0;
  /// What the list was last made from.
  std::string old_filter{};
  const ItemTable* old_content = nullptr;
};

/// The inventory pages on which creative players find every item in endless supply.
class CreativeInventory : Pinned {
 public:
  CreativeInventory(Core& core, sfinv::Sfinv& sfinv);

  /// Appended to the content of every creative page.
  std::string formspec_add;

  /// Adds the page "creative:NAME". `items` must last as long as the mod, and is read at its first use.
  void register_tab(std::string_view name, std::string title, const ItemTable& items);

  CreativeState& init_creative_inventory(WorldObject player);
  /// Fills the player's list, unless it holds these items for the current filter already.
  void update_creative_inventory(std::string_view player_name, const ItemTable& tab_content);

 protected:
  static constexpr std::string_view page_prefix = "creative:";

  Core& core_;
  sfinv::Sfinv& sfinv_;

 private:
  void create_trash();
  void sort_items_into_tabs();
  ItemTable* table_for(const ItemDef& def);
  CreativeState& state_of(std::string_view player_name);

  TextMap<CreativeState> states_;
  std::map<const ItemTable*, Listing> listings_;
  ItemTable all_;
  ItemTable nodes_;
  ItemTable tools_;
  ItemTable craftitems_;
};

}  // namespace keldra::creative
