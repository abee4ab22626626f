#pragma once

#include "headless/players/inventories.h"
#include "headless/players/players.h"

namespace keldra::headless {

/// Moves items as a player does in a form: past the guards, and then with a word to the hooks.
class ItemTransfers : Pinned {
 public:
  ItemTransfers(Inventories& inventories, const Players& players, const ItemTable& items, const GameLink& game)
      : inventories_(inventories), players_(players), items_(items), game_(game) {}

  /// Up to `count` items; onto a different item, the two whole stacks change places.
  void transfer(Player& player, const Slot& from, const Slot& to, int count);

 private:
  /// Items on their way from one slot to another.
  struct Move {
    WorldObject player;
    const Slot& from;
    const Slot& to;
    ItemStack stack;
    // A guard that answers -1 has its own slot left as it is.
    bool leaves_source = false;
    bool leaves_target = false;

    bool is_within_inventory() const { return from.owner == to.owner; }
    InventoryMove as_move() const { return {from.list, from.index, to.list, to.index, stack.get_count(), player}; }
    InventoryTransfer as_take() const { return {from.list, from.index, stack, player}; }
    InventoryTransfer as_put() const { return {to.list, to.index, stack, player}; }
  };

  bool may_reach(const Player& player, const Slot& from, const Slot& to) const;
  void shift(Move move, ItemStack source, ItemStack target);
  void exchange(Move there, Move back);

  /// Cuts `move` down to what the guards allow.
  void ask_guards(Move& move);
  void tell_hooks(const Move& move);
  /// A guard that is missing allows everything.
  template <class R, class Action>
  R call(const Slot& slot, Callback<R(Inventory&, const Action&)> DetachedInventoryCallbacks::* callback,
         const Action& action);

  /// Nothing when there is no such slot, as after a callback has removed its node.
  std::optional<ItemStack> read(const Slot& slot);
  void write(const Slot& slot, const ItemStack& stack);

  Inventories& inventories_;
  const Players& players_;
  const ItemTable& items_;
  const GameLink& game_;
};

}  // namespace keldra::headless
