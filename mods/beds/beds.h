#pragma once

#include "mods/beds/bed_def.h"
#include "mods/beds/sleeping.h"
#include "mods/beds/texts.h"

namespace keldra::beds {

/// Beds: two nodes with the same facing, which are placed, turned and removed together.
class Beds : public Sleeping {
 public:
  Beds(Core& core, player_api::PlayerApi& bodies);

  static constexpr Translator get_translator = S;

  /// Registers the foot end NAME_bottom, which is the item, the head end NAME_top, and the recipe.
  void register_bed(std::string_view name, const BedDef& def);

 private:
  NodeDef foot_end(const BedDef& def, Halves<Name> names);
  NodeDef head_end(const BedDef& def, Halves<Name> names);

  ItemStack place(Halves<Name> names, ItemStack& stack, WorldObject placer, const PointedThing& pointed);
  bool may_place_at(Vector where, std::string_view player_name);
  bool has_room_at(Vector where) const;
  bool rotate(Halves<Name> names, Vector foot, Node node, WorldObject user, int new_param2);
  void remove_partner(Vector half, Vector partner, Name partner_name);
  Vector towards_head(Vector half) const;

  /// Runs `change` without a removed half taking its partner along.
  template <class F>
  void without_pairing(F change);

  Core& core_;
  bool reverse_ = true;
};

}  // namespace keldra::beds
