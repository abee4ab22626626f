/*
 * Answers questions about stacks from the item definitions, and moves items between stacks within
 * the limits found there. A definition is sought under the item's own name, then under "unknown",
 * and last comes an empty one, so there is a definition to refer to for any name.
 */
#include "engine/item_catalogue.h"

#include <algorithm>

#include "engine/item_def.h"

namespace keldra {
namespace {

/// For a catalogue that holds no definition to ask.
constexpr int fallback_stack_max = 99;

}  // namespace

ItemStack ItemCatalogue::resolved(ItemStack stack) const {
  stack.set_name(resolve_alias(stack.get_name()));
  return stack;
}

std::optional<ItemStack> ItemCatalogue::parse_known(std::string_view item_string) const {
  std::string_view rest = item_string;
  const auto name = Name::find(take_word(rest));
  // The empty name counts as known, and so does an alias, without a look at whether its target is
  // defined.
  const bool known = name && (name->empty() || find_item(*name) || resolve_alias(*name) != *name);
  return known ? std::optional(resolved(ItemStack(item_string))) : std::nullopt;
}

const ItemDef& ItemCatalogue::get_definition(const ItemStack& stack) const {
  if (const ItemDef* def = find_item(stack.get_name())) return *def;
  static const ItemDef undefined;
  const ItemDef* unknown = find_item("unknown");
  return unknown ? *unknown : undefined;
}

int ItemCatalogue::get_stack_max(const ItemStack& stack) const {
  // The lower bound of 1 lets an empty slot take at least one item.
  return std::clamp(get_definition(stack).stack_max.value_or(fallback_stack_max), 1, ItemStack::max_count);
}

int ItemCatalogue::get_free_space(const ItemStack& stack) const {
  return std::max(get_stack_max(stack) - stack.get_count(), 0);
}

const ToolCapabilities& ItemCatalogue::get_tool_capabilities(const ItemStack& stack) const {
  const auto& own = get_definition(stack).tool_capabilities;
  return own.has_value() ? *own : *get_definition({}).tool_capabilities;
}

// Returns what did not fit: with a limit of 99, adding 20 to 90 fills the stack and returns 11. An
// item that does not match comes back whole.
ItemStack ItemCatalogue::add_to_stack(ItemStack& stack, ItemStack item) const {
  item = resolved(std::move(item));
  if (stack.is_empty()) {
    stack = item.take_item(get_stack_max(item));
  } else if (stack.stacks_with(item)) {
    const int moved = std::min(get_free_space(stack), item.get_count());
    stack.set_count(stack.get_count() + moved);
    item.set_count(item.get_count() - moved);
  }
  return item;
}

}  // namespace keldra
