#pragma once

#include "mods/kqg_craftguide/view.h"

namespace keldra::kqg_craftguide {

/// The inventory page on which players look up recipes and usages.
class CraftGuide : Pinned {
 public:
  CraftGuide(Core& core, sfinv::Sfinv& sfinv);

 private:
  View& view_of(WorldObject player);

  // Each is true when the view has changed.
  bool apply(WorldObject player, const FormFields& fields);
  bool search(WorldObject player, std::string filter);
  bool select_item(View& view, const FormFields& fields) const;

  Core& core_;
  RecipeBook book_;
  /// By player name, while online.
  TextMap<View> views_;
};

}  // namespace keldra::kqg_craftguide
