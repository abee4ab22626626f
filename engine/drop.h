#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/item_stack.h"
#include "runtime/record.h"
#include "runtime/value.h"

namespace keldra {

/// Groups that a tool must all be in.
struct ToolGroups {
  ToolGroups(const char* group) : all_of{group} {}
  ToolGroups(std::initializer_list<Name> groups) : all_of(groups) {}

  Names all_of;

  Value describe(Arena& arena, FieldScope scope) const;
};

struct DropEntry {
  ItemList items{};
  /// Chosen with a chance of one in this.
  Field<double> rarity{};
  /// Tool names; one that begins with "~" is a pattern, searched anywhere in the name.
  Field<Strings> tools{};
  /// Any one of these is enough. For a registered tool this test replaces that of `tools`.
  Field<std::vector<ToolGroups>> tool_groups{};
  /// The items get the dug node's palette colour.
  Field<bool> inherit_color{};

  KELDRA_RECORD(items, rarity, tools, tool_groups, inherit_color)
};

struct DropTable {
  /// The walk stops when this many entries have been chosen.
  Field<int> max_items{};
  Field<std::vector<DropEntry>> items{};

  KELDRA_RECORD(max_items, items)
};

/// What a dug node yields: an item string ("" for nothing), or a table.
struct Drop {
  Drop() = default;
  Drop(const char* item_string) : item(item_string) {}
  Drop(const std::string& item_string) : item(item_string) {}
  Drop(Name name) : item(name) {}
  Drop(DropTable table) : table(std::move(table)) {}

  ItemStack item;
  std::optional<DropTable> table;

  Value describe(Arena& arena, FieldScope scope) const;
};

}  // namespace keldra
