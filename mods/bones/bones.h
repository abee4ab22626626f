#pragma once

#include "builtin/game/core.h"

namespace keldra::bones {

/// Keeps a dead player's items in a node until they are collected.
class Bones : Pinned {
 public:
  explicit Bones(Core& core);

  /// The lists that a death empties; other mods may add theirs.
  Strings player_inventory_lists{"main", "craft"};

 private:
  // The node
  NodeDef bones_node();
  bool is_owner(Vector pos, WorldObject player) const;
  void quick_collect(Vector pos, WorldObject player);
  void pick_up_if_empty(Vector pos, WorldObject player);
  bool count_towards_sharing(Vector pos, double elapsed);

  // A death
  void on_death(WorldObject player);
  bool is_all_empty(const Inventory& inventory) const;
  bool may_replace(Vector pos, WorldObject player) const;
  std::optional<Vector> find_place(Vector pos, WorldObject player) const;
  void place_bones(Vector pos, WorldObject player);
  ItemList take_belongings(WorldObject player) const;
  void drop(Vector pos, const ItemStack& stack);

  Core& core_;
  /// Seconds until bones are everybody's; 0 for never.
  double share_time_;
  /// The same for bones in an area that is protected against their owner; 0 for no sooner.
  double share_time_early_;
};

}  // namespace keldra::bones
