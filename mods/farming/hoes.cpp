/*
 * Defines how hoes are registered and what they do to the ground. `register_hoes` feeds the table
 * of hoes to `Farming::register_hoe`, whose tools call the `hoe_on_use` hook when used; by default
 * that is `till`. `till` asks `tilled_form` for the farmland, replaces the node and wears the hoe.
 */
#include "mods/farming/hoes.h"

#include "builtin/game/item/using.h"
#include "mods/farming/soil.h"

namespace keldra::farming {
namespace {

struct HoeRow {
  const char* kind = "";
  const char* description = "";
  int max_uses = 0;
  std::optional<Name> material{};
  Groups groups{};
};

/// Such hoes have no recipe either, so that they disappear from worlds in time.
const Groups withdrawn{{"not_in_creative_inventory", 1}};

const HoeRow hoe_rows[] = {
    {.kind = "wood",
     .description = "Wooden Hoe",
     .max_uses = 30,
     .material = "group:wood",
     .groups = {{"flammable", 2}}},
    {.kind = "stone", .description = "Stone Hoe", .max_uses = 90, .material = "group:stone"},
    {.kind = "steel", .description = "Steel Hoe", .max_uses = 500, .material = "default:steel_ingot"},
    {.kind = "bronze", .description = "Bronze Hoe", .max_uses = 220, .groups = withdrawn},
    {.kind = "mese", .description = "Mese Hoe", .max_uses = 350, .groups = withdrawn},
    {.kind = "diamond", .description = "Diamond Hoe", .max_uses = 500, .groups = withdrawn},
};

/// The farmland that a hoe would make of the node at `pos`.
std::optional<Name> tilled_form(const Core& core, Vector pos) {
  const NodeDef* def = core.registered_nodes[core.map.get_node(pos).name];
  // Farmland is rated 2 or 3, so ground that is already tilled fails this test.
  if (!def || def->group(soil_group) != soil_rating::tillable) return std::nullopt;
  const Soil* soil = soil_of(*def);
  if (!soil || core.map.get_node(pos.above()).name != CONTENT_AIR) return std::nullopt;
  return soil->dry;
}

}  // namespace

StackResult till(Core& core, ItemStack& stack, WorldObject user, const PointedThing& pointed, int uses) {
  const auto farmland = pointed.is_node() ? tilled_form(core, pointed.under) : std::nullopt;
  // Protection is looked at last, after the ground has proved tillable, so a click that would
  // change nothing is not refused for it.
  if (!farmland || refuse_protected_field(core, user, pointed)) return std::nullopt;

  core.map.set_node(pointed.under, {*farmland});
  core.effects.sound_play("default_dig_crumbly", {.pos = pointed.under, .gain = 0.3});
  if (!core.is_creative_enabled(user->get_player_name())) {
    // Fetched before the wear is added, because a hoe on its last use leaves an empty stack that
    // no longer tells its kind.
    const ItemDef& hoe = core.get_definition(stack);
    stack.add_wear_by_uses(uses);
    if (stack.is_empty()) play_break_sound(core, hoe, pointed.above);
  }
  return stack;
}

void Farming::register_hoe(std::string_view name, const HoeDef& def) {
  // A leading colon is taken off here and put back below, so `:farming:hoe_wood` and
  // `farming:hoe_wood` register alike, and the recipe's output has none. The engine needs the
  // colon to accept a name with another mod's prefix.
  if (name.starts_with(':')) name.remove_prefix(1);
  // The hook is called at each use, so replacing `hoe_on_use` also affects hoes already
  // registered. The callback holds `this`, so the object has to stay alive.
  core_.register_tool(concat(":", name), {.description = def.description,
                                          .inventory_image = def.inventory_image,
                                          .groups = def.groups,
                                          .sound = ItemSounds{.breaks = "default_tool_breaks"},
                                          .on_use = [this, uses = def.max_uses](ItemStack& stack, WorldObject user,
                                                                                const PointedThing& pointed) {
                                            return hoe_on_use(stack, user, pointed, uses);
                                          }});

  ShapedRecipe recipe{.output = Name(name), .recipe = def.recipe};
  // A given recipe wins over `material`. Otherwise two pieces of the material lie above two
  // sticks; with neither, as for the bronze hoe, no recipe is registered.
  if (recipe.recipe.empty() && def.material) {
    const Names handle{"", "group:stick"};
    recipe.recipe = {{*def.material, *def.material}, handle, handle};
  }
  if (!recipe.recipe.empty()) core_.crafting.register_craft(recipe);
}

void register_hoes(Core& core, Farming& farming) {
  for (const HoeRow& row : hoe_rows) {
    farming.register_hoe(concat(":farming:hoe_", row.kind),
                         {.description = S(row.description),
                          .inventory_image = concat("farming_tool_", row.kind, "hoe.png"),
                          .max_uses = row.max_uses,
                          .groups = Groups{{"hoe", 1}}.with(row.groups),
                          .material = row.material});
  }
  core.crafting.register_craft(FuelRecipe{.recipe = "farming:hoe_wood", .burntime = 5});
}

}  // namespace keldra::farming
