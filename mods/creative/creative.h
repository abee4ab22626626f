#pragma once

#include "mods/creative/inventory.h"
#include "mods/creative/texts.h"

namespace keldra::creative {

/// Unlimited building, for the holders of the privilege "creative" or for a whole server.
class Creative : public CreativeInventory {
 public:
  Creative(Core& core, sfinv::Sfinv& sfinv);

  static constexpr Translator get_translator = S;

  /// The older name of `is_creative_enabled`.
  bool is_enabled_for(std::string_view name) const { return core_.is_creative_enabled(name); }

 private:
  void register_privilege();
  void refresh_form(WorldObject player);
  bool is_creative_player(WorldObject object) const;
};

}  // namespace keldra::creative
