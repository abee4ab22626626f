#pragma once

#include <any>

#include "builtin/game/core.h"

namespace keldra::sfinv {

/// Where one player is in the inventory form.
struct SfinvContext {
  std::string page{};
  /// The pages that got a tab when the form was last built; nothing before that.
  std::optional<Strings> nav{};
  Strings nav_titles{};
  /// The selected tab, counted from 1.
  int nav_idx = 1;
  /// For the pages' own use.
  TextMap<std::any> fields{};
};

struct SfinvPageDef {
  /// Set by registration.
  Field<std::string> name{};
  Field<std::string> title{};
  /// The whole form, usually from `make_formspec`.
  CallbackField<std::string(WorldObject player, SfinvContext& context)> get{};
  /// False hides the tab from this player.
  CallbackField<bool(WorldObject player, SfinvContext& context)> is_in_nav{};
  /// Gets what is submitted while the page is current; true means handled.
  CallbackField<Verdict(WorldObject player, SfinvContext& context, const FormFields& fields)>
      on_player_receive_fields{};
  CallbackField<void(WorldObject player, SfinvContext& context)> on_enter{};
  CallbackField<void(WorldObject player, SfinvContext& context)> on_leave{};

  KELDRA_RECORD(name, title, get, is_in_nav, on_player_receive_fields, on_enter, on_leave)
};

/// Makes the player's inventory form a set of pages with tabs.
class Sfinv : Pinned {
 public:
  explicit Sfinv(Core& core);

  const TextMap<SfinvPageDef>& pages = pages_;
  /// In the order of registration, which is that of the tabs.
  const std::vector<const SfinvPageDef*>& pages_unordered = pages_in_order_;
  /// By player name.
  TextMap<SfinvContext> contexts;
  /// A mod with an inventory form of its own sets it false before players join.
  bool enabled = true;
  Hook<std::string(WorldObject player)> get_homepage_name;

  /// A page named "404" is shown in place of one that does not exist.
  void register_page(std::string_view name, SfinvPageDef def);
  /// Writes the fields that `def` holds into a registered page.
  void override_page(std::string_view name, const SfinvPageDef& def);

  SfinvContext& get_or_create_context(WorldObject player);
  void set_context(WorldObject player, SfinvContext context);

  std::string get_page(WorldObject player) const;
  /// Fails, and changes nothing, for a page that is not registered.
  void set_page(WorldObject player, std::string_view pagename);

  std::string get_formspec(WorldObject player, SfinvContext& context);
  /// Rebuilds the player's form; a page calls it to show a change.
  void set_player_inventory_formspec(WorldObject player, SfinvContext& context);
  void set_player_inventory_formspec(WorldObject player);

 private:
  void collect_tabs(WorldObject player, SfinvContext& context) const;
  Verdict receive_fields(WorldObject player, const FormFields& fields);
  void select_tab(WorldObject player, const Strings& nav, std::string_view position);

  Core& core_;
  TextMap<SfinvPageDef> pages_;
  std::vector<const SfinvPageDef*> pages_in_order_;
};

}  // namespace keldra::sfinv
