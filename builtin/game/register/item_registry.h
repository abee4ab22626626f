#pragma once

#include <string_view>

#include "builtin/game/register/item_tables.h"
#include "engine/game.h"

namespace keldra {

/// Registers items and aliases, and hands them to the engine. A mistake in a definition fails.
class ItemRegistry : public ItemTables {
 public:
  explicit ItemRegistry(const GameEngine& engine);

  /// What the items of each type fall back on.
  ItemDef nodedef_default;
  ItemDef craftitemdef_default;
  ItemDef tooldef_default;
  ItemDef noneitemdef_default;

  void register_item(std::string_view name, ItemDef def);
  void register_node(std::string_view name, ItemDef def);
  void register_craftitem(std::string_view name, ItemDef def);
  void register_tool(std::string_view name, ItemDef def);

  /// Adds or replaces fields of a registered item. Nothing is derived from them anew.
  void override_item(std::string_view name, const ItemDef& redefinition);
  /// Rewrites fields that a registered item holds itself, and ignores the others.
  void rewrite_item(std::string_view name, const ItemDef& changes);
  void unregister_item(std::string_view name);

  /// Refuses, with a warning, a name that an item answers to.
  void register_alias(std::string_view name, std::string_view convert_to);
  void register_alias_force(std::string_view name, std::string_view convert_to);

 private:
  const ItemDef& defaults_of(ItemType type) const;
  void derive_node_fields(ItemDef& def);
  void register_older_recipes(const ItemDef& def);
  ItemDef& prepare_change(std::string_view name, const ItemDef& changes);
  void store_alias(Name name, Name target);

  Host host_;
  FrameworkCalls& engine_;
  Crafting& recipes_;
};

}  // namespace keldra
