#pragma once

#include <optional>
#include <string_view>

#include "engine/item_stack.h"
#include "runtime/pinned.h"

namespace keldra {

struct ItemDef;
struct ToolCapabilities;

/// What stacks and inventories need to know of the registered items. The framework's registry is one.
class ItemCatalogue : public Interface {
 public:
  /// The item of that name, or of the name that it is an alias for; null when there is none.
  virtual const ItemDef* find_item(Name name) const = 0;
  /// The target of an alias; any other name stays.
  virtual Name resolve_alias(Name name) const = 0;

  /// `stack` under its real name; empty when that is the empty name.
  ItemStack resolved(ItemStack stack) const;
  /// Reads an item string without interning it: nothing when its name is neither item nor alias.
  std::optional<ItemStack> parse_known(std::string_view item_string) const;

  /// The hand for the empty stack, "unknown" for a name that is not registered.
  const ItemDef& get_definition(const ItemStack& stack) const;
  int get_stack_max(const ItemStack& stack) const;
  int get_free_space(const ItemStack& stack) const;
  /// The item's own capabilities, else the hand's, else none at all.
  const ToolCapabilities& get_tool_capabilities(const ItemStack& stack) const;

  /// Puts as much of `item` onto `stack` as fits, and returns the rest.
  ItemStack add_to_stack(ItemStack& stack, ItemStack item) const;
};

}  // namespace keldra
