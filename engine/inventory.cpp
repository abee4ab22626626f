/*
 * Keeps stacks in named lists and moves items in and out of them. Methods that change slots look
 * the list up first and stop when it is missing. As `set_size` makes no list without a catalogue,
 * finding a list means that `items_` is set, which is why some writers use it unchecked. Names are
 * resolved before a stack is stored, so searches compare slot names directly.
 */
#include "engine/inventory.h"

#include <algorithm>

namespace keldra {
namespace {

// Has to pass before `index - 1` is cast to unsigned, where index 0 would wrap.
bool has_slot(const ItemList& slots, int index) { return index >= 1 && index <= std::ssize(slots); }

}  // namespace

bool Inventory::is_empty(std::string_view list) const {
  return std::ranges::all_of(get_list(list), &ItemStack::is_empty);
}

int Inventory::get_size(std::string_view list) const { return static_cast<int>(get_list(list).size()); }

// A negative size changes nothing. Growing adds empty slots at the end, and shrinking drops the
// last slots with their items.
void Inventory::set_size(std::string_view list, int size) {
  if (!items_) return;
  if (size == 0) erase_from(lists_, list);
  if (size > 0) lists_[std::string(list)].resize(static_cast<std::size_t>(size));
}

ItemStack Inventory::get_stack(std::string_view list, int index) const {
  const ItemList& slots = get_list(list);
  return has_slot(slots, index) ? slots[static_cast<std::size_t>(index - 1)] : ItemStack();
}

bool Inventory::set_stack(std::string_view list, int index, ItemStack stack) {
  ItemList* slots = find_in(lists_, list);
  if (!slots || !has_slot(*slots, index)) return false;
  (*slots)[static_cast<std::size_t>(index - 1)] = items_->resolved(std::move(stack));
  return true;
}

const ItemList& Inventory::get_list(std::string_view list) const {
  static const ItemList missing;
  const ItemList* slots = find_in(lists_, list);
  return slots ? *slots : missing;
}

void Inventory::set_list(std::string_view list, ItemList stacks) {
  if (!has_list(list)) set_size(list, static_cast<int>(stacks.size()));
  ItemList* slots = find_in(lists_, list);
  if (!slots) return;
  // Matches the two lengths: three stacks for two slots lose the third, and one stack for two
  // slots empties the second.
  stacks.resize(slots->size());
  std::ranges::transform(stacks, slots->begin(), [&](ItemStack& stack) { return items_->resolved(std::move(stack)); });
}

void Inventory::set_lists(InventoryLists lists) {
  if (!items_) return;
  lists_.clear();
  for (auto& [list, stacks] : lists) set_list(list, std::move(stacks));
}

ItemStack Inventory::add_item(std::string_view list, ItemStack stack) {
  ItemList* slots = find_in(lists_, list);
  if (!slots) return stack;
  stack = items_->resolved(std::move(stack));
  // With a limit of 99, an empty slot, a slot of 90 and 20 matching items to add, this pass puts 9
  // in the second slot and the next pass 11 in the first.
  for (ItemStack& slot : *slots) {
    if (stack.is_empty()) break;
    if (slot.stacks_with(stack)) stack = items_->add_to_stack(slot, std::move(stack));
  }
  for (ItemStack& slot : *slots) {
    if (stack.is_empty()) break;
    if (slot.is_empty()) stack = items_->add_to_stack(slot, std::move(stack));
  }
  return stack;
}

bool Inventory::room_for_item(std::string_view list, const ItemStack& stack) const {
  if (!items_) return stack.is_empty();
  const ItemStack item = items_->resolved(stack);
  const int stack_max = items_->get_stack_max(item);
  int left = item.get_count();
  for (const ItemStack& slot : get_list(list)) {
    if (left <= 0) break;
    // An overfull slot counts as 0, so it cannot raise `left` again.
    if (slot.is_empty() || slot.stacks_with(item)) left -= std::max(stack_max - slot.get_count(), 0);
  }
  return left <= 0;
}

bool Inventory::contains_item(std::string_view list, const ItemStack& stack, bool match_meta) const {
  if (!items_) return stack.is_empty();
  const Name name = items_->resolve_alias(stack.get_name());
  int missing = stack.get_count();
  for (const ItemStack& slot : get_list(list)) {
    if (missing <= 0) break;
    if (slot.get_name() == name && (!match_meta || slot.get_meta() == stack.get_meta())) missing -= slot.get_count();
  }
  return missing <= 0;
}

ItemStack Inventory::remove_item(std::string_view list, const ItemStack& stack) {
  ItemList* slots = find_in(lists_, list);
  if (!slots) return {};
  // Read first: `stack` may be one of the slots.
  const Name name = items_->resolve_alias(stack.get_name());
  const int wanted = stack.get_count();

  ItemStack removed;
  for (auto slot = slots->rbegin(); slot != slots->rend() && removed.get_count() < wanted; ++slot) {
    if (slot->get_name() != name) continue;
    ItemStack taken = slot->take_item(wanted - removed.get_count());
    // The rearmost match gives the result its metadata; further ones only add to the count.
    // Wanting 10 from slots of 8 and 5 takes 5 from each.
    if (removed.is_empty()) {
      removed = std::move(taken);
    } else {
      removed.set_count(removed.get_count() + taken.get_count());
    }
  }
  return removed;
}

}  // namespace keldra
