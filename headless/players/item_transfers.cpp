/*
 * Carries out one drag of items between two slots. It checks that the player may reach both, then
 * either shifts items onto an empty or matching stack or exchanges two different ones. Both ways
 * ask the guards first, read the slots again, write them, and only then tell the hooks. Callbacks
 * may change or remove inventories, so a slot is looked up afresh for each use.
 */
#include "headless/players/item_transfers.h"

namespace keldra::headless {
namespace {

using Callbacks = DetachedInventoryCallbacks;

constexpr int leave_the_slot = -1;

bool is_players(const Slot& slot) { return std::holds_alternative<WorldObject>(slot.owner); }
bool is_craft_preview(const Slot& slot) { return is_players(slot) && slot.list == Player::preview_list; }

}  // namespace

template <class R, class Action>
R ItemTransfers::call(const Slot& slot, Callback<R(Inventory&, const Action&)> Callbacks::* callback,
                      const Action& action) {
  // A slot that is gone gives R(), which is 0 for a guard, so nothing passes; a hook is just
  // skipped.
  Inventory* inventory = inventories_.find(slot);
  if (!inventory) return R();
  // The shared pointer keeps the callbacks alive while one of them runs, even if it replaces its
  // own inventory.
  const auto callbacks = inventories_.callbacks_of(slot.owner);
  if ((*callbacks).*callback) return game_.call(callbacks->mod_origin, (*callbacks).*callback, *inventory, action);
  return static_cast<R>(ItemStack::max_count);
}

void ItemTransfers::transfer(Player& player, const Slot& from, const Slot& to, int count) {
  if (!may_reach(player, from, to)) return;
  const auto source = read(from);
  const auto target = read(to);
  if (!source || !target || source->is_empty()) return;

  if (!target->is_empty() && !target->stacks_with(*source)) {
    // The count plays no part here, as a slot cannot hold two kinds of item.
    exchange({player.handle(), from, to, *source}, {player.handle(), to, from, *target});
    return;
  }
  // With a stack limit of 99 and 90 in the target there is room for 9, so a request for 20 moves
  // 9.
  const int room = items_.get_stack_max(*source) - target->get_count();
  if (room > 0) shift({player.handle(), from, to, source->peek_item(std::min(count, room))}, *source, *target);
}

// Moves between two player inventories need no interact privilege. The craft preview is closed at
// both ends because it only shows a result, and a slot cannot be moved onto itself.
bool ItemTransfers::may_reach(const Player& player, const Slot& from, const Slot& to) const {
  if (!(is_players(from) && is_players(to)) && !players_.check_privilege(player.get_player_name(), "interact")) {
    return false;
  }
  const auto is_open = [&](const Slot& slot) {
    return !is_craft_preview(slot) && inventories_.is_open_to(slot.owner, player);
  };
  return is_open(from) && is_open(to) && (from.owner != to.owner || from.list != to.list || from.index != to.index);
}

void ItemTransfers::shift(Move move, ItemStack source, ItemStack target) {
  ask_guards(move);
  // A guard may have changed the slots, and its answer then holds no more.
  if (move.stack.is_empty() || read(move.from) != source || read(move.to) != target) return;

  // Works on the local copies: moving 4 from a stack of 10 onto 3 leaves 6 and 7. A source left as
  // it is keeps its 10, and a target left as it is stays at 3.
  items_.add_to_stack(target, source.take_item(move.stack.get_count()));
  if (!move.leaves_source) write(move.from, source);
  if (!move.leaves_target) write(move.to, target);
  tell_hooks(move);
}

void ItemTransfers::exchange(Move there, Move back) {
  const ItemStack source = there.stack;
  const ItemStack target = back.stack;
  ask_guards(there);
  // An exchange is all or nothing, so a guard that cuts either stack stops it.
  if (there.stack != source) return;
  ask_guards(back);
  if (back.stack != target || read(there.from) != source || read(there.to) != target) return;

  // The two moves run in opposite directions, so the source of one is the target of the other, and
  // either guard can have that slot left alone.
  if (!there.leaves_source && !back.leaves_target) write(there.from, target);
  if (!there.leaves_target && !back.leaves_source) write(there.to, source);
  tell_hooks(there);
  tell_hooks(back);
}

void ItemTransfers::ask_guards(Move& move) {
  const auto limit_to = [&](int allowed) { move.stack.set_count(std::min(allowed, move.stack.get_count())); };
  if (move.is_within_inventory()) {
    limit_to(call(move.from, &Callbacks::allow_move, move.as_move()));
    return;
  }

  // The put guard is asked first and the take guard sees what is left: of 10 items, a put limit of
  // 6 and then a take limit of 4 let 4 through.
  const int may_put = call(move.to, &Callbacks::allow_put, move.as_put());
  move.leaves_target = may_put == leave_the_slot;
  if (!move.leaves_target) limit_to(may_put);
  if (move.stack.is_empty()) return;

  const int may_take = call(move.from, &Callbacks::allow_take, move.as_take());
  move.leaves_source = may_take == leave_the_slot;
  if (!move.leaves_source) limit_to(may_take);
}

void ItemTransfers::tell_hooks(const Move& move) {
  if (move.is_within_inventory()) {
    call(move.from, &Callbacks::on_move, move.as_move());
    return;
  }
  call(move.from, &Callbacks::on_take, move.as_take());
  call(move.to, &Callbacks::on_put, move.as_put());
}

std::optional<ItemStack> ItemTransfers::read(const Slot& slot) {
  const Inventory* inventory = inventories_.find(slot);
  return inventory ? std::optional(inventory->get_stack(slot.list, slot.index)) : std::nullopt;
}

// The slot must exist. Both callers read it after the last guard and before writing.
void ItemTransfers::write(const Slot& slot, const ItemStack& stack) {
  inventories_.find(slot)->set_stack(slot.list, slot.index, stack);
}

}  // namespace keldra::headless
