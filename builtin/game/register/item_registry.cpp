/*
 * Checks item definitions, fills in what they leave out, files them in the inherited tables and
 * passes the stored copy to the engine. The node, craft and tool entry points set the type and go
 * on to register_item, which fails on a bad name or a missing type before anything is stored.
 * Later changes edit the stored definition in place and hand it to the engine again. Aliases
 * likewise reach the tables and the engine together, through store_alias.
 */
#include "builtin/game/register/item_registry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "builtin/common/misc_helpers/dump.h"
#include "builtin/game/constants.h"
#include "builtin/game/register/names.h"
#include "runtime/error.h"

namespace keldra {
namespace {

/// The type words of the oldest item strings.
constexpr std::array<std::string_view, 10> forbidden_names = {
    "MaterialItem", "MaterialItem2", "MaterialItem3", "NodeItem", "node",
    "CraftItem",    "craft",         "MBOItem",       "ToolItem", "tool"};

void refuse_forbidden(std::string_view kind, std::string_view name) {
  if (std::ranges::find(forbidden_names, name) != forbidden_names.end()) {
    fail("Unable to register {}: Name is forbidden: {}", kind, name);
  }
}

void convert_older_image(ItemDef& def) {
  if (!def.inventory_image.held() && def.image.held()) def.inventory_image = def.image;
}

/// A tool lasts as many punches as it lasts digs of level-1 nodes.
void derive_punch_attack_uses(ToolCapabilities& capabilities) {
  // A given value wins. Otherwise the first cap with nonzero uses and a maxlevel of at least 1
  // decides: 20 uses at maxlevel 3 give 20 * 3^2 = 180. If no cap fits, the field stays unset.
  if (capabilities.punch_attack_uses.has_value()) return;
  for (const auto& [group, cap] : *capabilities.groupcaps) {
    const int level = cap.maxlevel - 1;
    if (cap.uses == 0 || level < 0) continue;
    capabilities.punch_attack_uses = clamp_to(cap.uses * std::pow(3, level));
    return;
  }
}

}  // namespace

ItemRegistry::ItemRegistry(const GameEngine& engine)
    : host_(engine.host), engine_(engine.framework), recipes_(engine.crafting) {
  // Straight to store_alias, since register_alias refuses exactly these names.
  for (const std::string_view name : forbidden_names) store_alias(Name(name), Name());
}

void ItemRegistry::register_item(std::string_view name, ItemDef def) {
  def.name = check_modname_prefix(host_.mods, name);
  // Tests the name without its leading colon, so ":tool" is refused too.
  refuse_forbidden("item", *def.name);
  if (!def.type.held()) {
    Arena arena;
    fail("Unable to register item: Type is invalid: {}", dump(to_value(arena, def, FieldScope::own)));
  }

  // Before the defaults come in, so that the definition's own fields steer the derivation.
  if (def.type == ItemType::node) derive_node_fields(def);
  inherit_fields(def, defaults_of(def.type));
  register_older_recipes(def);
  def.mod_origin = host_.mods.current_origin();
  // Whatever reads `def` has to come before this move; the engine gets the copy that the tables
  // keep.
  engine_.register_item_raw(enter(std::move(def)));
}

void ItemRegistry::register_node(std::string_view name, ItemDef def) {
  def.type = ItemType::node;
  register_item(name, std::move(def));
}

void ItemRegistry::register_craftitem(std::string_view name, ItemDef def) {
  def.type = ItemType::craft;
  convert_older_image(def);
  register_item(name, std::move(def));
}

void ItemRegistry::register_tool(std::string_view name, ItemDef def) {
  def.type = ItemType::tool;
  def.stack_max = 1;
  convert_older_image(def);
  // flat_tool_fields counts only when there is no tool_capabilities; with neither, no punch uses
  // are derived.
  if (!def.tool_capabilities.held()) def.tool_capabilities = def.flat_tool_fields;
  if (def.tool_capabilities.held()) derive_punch_attack_uses(def.tool_capabilities.edit());
  register_item(name, std::move(def));
}

const ItemDef& ItemRegistry::defaults_of(ItemType type) const {
  switch (type) {
    case ItemType::node: return nodedef_default;
    case ItemType::craft: return craftitemdef_default;
    case ItemType::tool: return tooldef_default;
    default: return noneitemdef_default;
  }
}

void ItemRegistry::derive_node_fields(ItemDef& def) {
  // A given box is kept. A fencelike node without one gets a post 0.25 wide and a full node high.
  if (!def.selection_box.held()) {
    if (def.drawtype == DrawType::nodebox) def.selection_box = def.node_box;
    if (def.drawtype == DrawType::fencelike) def.selection_box = fixed_box({-0.125, -0.5, -0.125, 0.125, 0.5, 0.125});
  }
  if (def.light_source > LIGHT_MAX) {
    def.light_source = LIGHT_MAX;
    host_.log.warning("Node 'light_source' value exceeds maximum, limiting to maximum: {}", *def.name);
  }
  // Replaces even a paramtype2 that the definition set.
  if (def.liquidtype == LiquidType::flowing) def.paramtype2 = ParamType2::flowingliquid;
}

void ItemRegistry::register_older_recipes(const ItemDef& def) {
  if (!def.cookresult_itemstring->empty()) {
    CookingRecipe recipe{.output = ItemStack(*def.cookresult_itemstring), .recipe = def.name};
    recipe.cooktime = def.furnace_cooktime.value_or(recipe.cooktime);
    recipes_.register_craft(recipe);
  }
  // A missing burn time counts as -1 and makes no fuel; 0 still registers a recipe.
  if (def.furnace_burntime.value_or(-1) >= 0) {
    recipes_.register_craft(FuelRecipe{.recipe = def.name, .burntime = def.furnace_burntime});
  }
}

// `name` may be an alias, and the change then lands on its target. The type has to stay, because
// only enter sorts definitions into the tables by type, and an edit in place would leave the item
// in the old one.
ItemDef& ItemRegistry::prepare_change(std::string_view name, const ItemDef& changes) {
  if (changes.name.held()) fail("Attempt to redefine name of {} to {}", name, dump(changes.name->str()));
  if (changes.type.held()) fail("Attempt to redefine type of {} to {}", name, dump(to_string(*changes.type)));
  ItemDef* def = find_unlocked(Name(name));
  if (!def) fail("Attempt to override non-existent item {}", name);
  return *def;
}

void ItemRegistry::override_item(std::string_view name, const ItemDef& redefinition) {
  ItemDef& def = prepare_change(name, redefinition);
  def.override_with(redefinition);
  engine_.register_item_raw(def);
}

void ItemRegistry::rewrite_item(std::string_view name, const ItemDef& changes) {
  ItemDef& def = prepare_change(name, changes);
  for_each_field_pair(def, changes, [](auto& field, const auto& change) {
    if (field.held() && change.held()) field = change;
  });
  engine_.register_item_raw(def);
}

void ItemRegistry::unregister_item(std::string_view name) {
  const Name item(name);
  if (!registered_items[item]) {
    host_.log.warning("Not unregistering item {} because it doesn't exist.", name);
    return;
  }
  remove(item);
  engine_.unregister_item_raw(item);
}

void ItemRegistry::register_alias(std::string_view name, std::string_view convert_to) {
  refuse_forbidden("alias", name);
  // The lookup follows aliases: an alias whose target is registered can't be repointed here, while
  // one whose target is missing can.
  if (registered_items[Name(name)]) {
    host_.log.warning("Not registering alias, item with same name is already defined: {} -> {}", name, convert_to);
    return;
  }
  store_alias(Name(name), Name(convert_to));
}

void ItemRegistry::register_alias_force(std::string_view name, std::string_view convert_to) {
  refuse_forbidden("alias", name);
  if (registered_items[Name(name)]) {
    // Lookups try a definition before an alias, so an item left under this name would hide the
    // alias.
    unregister_item(name);
    host_.log.info("Removed item {} while attempting to force add an alias", name);
  }
  store_alias(Name(name), Name(convert_to));
}

void ItemRegistry::store_alias(Name name, Name target) {
  set_alias(name, target);
  engine_.register_alias_raw(name, target);
}

}  // namespace keldra
