/*
 * Registers the craft items from one table and then the recipes that make, smelt and burn them.
 * The table gives bare names, which become full item names and texture names in the loop, while
 * the recipes spell out the full names. Registering the items also starts the handling of the book
 * form, because the books' `on_use` comes from there. An item added here needs a row in the table,
 * and a row in a recipe list only if it can be crafted, smelted or burnt.
 */
#include "mods/default/craftitems/craftitems.h"

#include "builtin/game/item/using.h"
#include "mods/default/craftitems/books.h"
#include "mods/default/functions/metadata_copy.h"
#include "mods/default/naming.h"
#include "mods/default/recipes.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

// One row of the table. `name` serves both the item name and the texture, so renaming an item
// means renaming its image too. `description` is the English source text, translated when the item
// is registered. The remaining fields can be left out, in which case they are passed on with their
// defaults.
struct CraftItemRow {
  const char* name = "";
  const char* description = "";
  Field<Groups> groups{};
  Field<int> stack_max{};
  decltype(ItemDef::on_use) on_use{};
};

void register_items(Core& core) {
  // Called once for both books, so that they share one record of open books. A call for each row
  // would register the form handlers twice, and each form answer would then reach two separate
  // records.
  const auto open_book = handle_books(core);
  // The written book is the one row with a `stack_max`: it is held to 1 because each such book
  // carries its own text. It also stays out of the creative inventory, since it comes about by
  // writing in a blank book.
  const CraftItemRow items[] = {
      {.name = "blueberries",
       .description = "Blueberries",
       .groups = {{"food_blueberries", 1}, {"food_berry", 1}},
       .on_use = item_eat(core, /*hp_change=*/2)},
      {.name = "book", .description = "Book", .groups = {{"book", 1}, {"flammable", 3}}, .on_use = open_book},
      {.name = "book_written",
       .description = "Book with Text",
       .groups = {{"book", 1}, {"not_in_creative_inventory", 1}, {"flammable", 3}},
       .stack_max = 1,
       .on_use = open_book},
      {.name = "bronze_ingot", .description = "Bronze Ingot"},
      {.name = "clay_brick", .description = "Clay Brick"},
      {.name = "clay_lump", .description = "Clay Lump"},
      {.name = "coal_lump", .description = "Coal Lump", .groups = {{"coal", 1}, {"flammable", 1}}},
      {.name = "copper_ingot", .description = "Copper Ingot"},
      {.name = "copper_lump", .description = "Copper Lump"},
      {.name = "diamond", .description = "Diamond"},
      {.name = "flint", .description = "Flint"},
      {.name = "gold_ingot", .description = "Gold Ingot"},
      {.name = "gold_lump", .description = "Gold Lump"},
      {.name = "iron_lump", .description = "Iron Lump"},
      {.name = "mese_crystal", .description = "Mese Crystal"},
      {.name = "mese_crystal_fragment", .description = "Mese Crystal Fragment"},
      {.name = "obsidian_shard", .description = "Obsidian Shard"},
      {.name = "paper", .description = "Paper", .groups = {{"flammable", 3}}},
      {.name = "steel_ingot", .description = "Steel Ingot"},
      {.name = "stick", .description = "Stick", .groups = {{"stick", 1}, {"flammable", 2}}},
      {.name = "tin_ingot", .description = "Tin Ingot"},
      {.name = "tin_lump", .description = "Tin Lump"},
  };
  // The rows live only during this function, so whatever an item needs later has to be passed on
  // here.
  for (const CraftItemRow& row : items) {
    core.register_craftitem(full_name(row.name), {.description = S(row.description),
                                                  .inventory_image = texture_of(row.name),
                                                  .stack_max = row.stack_max,
                                                  .groups = row.groups,
                                                  .on_use = row.on_use});
  }
}

// A number after an output name is how many items one craft yields, and a name without a number
// yields one.
void register_shapes(Crafting& crafting) {
  // A grid of a single cell, used where one item is broken down into several others.
  const auto one = [](Name ingredient) { return square(1, ingredient); };
  // The two directions between crystals and fragments balance: a 3 by 3 square of nine fragments
  // gives one crystal, and one crystal gives nine fragments back. The book takes three rows of one
  // paper, a column, while paper takes one row of three papyrus. "group:wood" accepts any item of
  // that group, so one row covers every kind of wood.
  register_crafts<ShapedRecipe>(crafting,
                                {
                                    {"default:book", Pattern(3, Names{"default:paper"})},
                                    {"default:bronze_ingot 9", ring("default:copper_ingot", "default:tin_ingot")},
                                    {"default:clay_brick 4", one("default:brick")},
                                    {"default:clay_lump 4", one("default:clay")},
                                    {"default:coal_lump 9", one("default:coalblock")},
                                    {"default:copper_ingot 9", one("default:copperblock")},
                                    {"default:diamond 9", one("default:diamondblock")},
                                    {"default:gold_ingot 9", one("default:goldblock")},
                                    {"default:mese_crystal", square(3, "default:mese_crystal_fragment")},
                                    {"default:mese_crystal 9", one("default:mese")},
                                    {"default:mese_crystal_fragment 9", one("default:mese_crystal")},
                                    {"default:obsidian_shard 9", one("default:obsidian")},
                                    {"default:paper", {Names(3, "default:papyrus")}},
                                    {"default:steel_ingot 9", one("default:steelblock")},
                                    {"default:stick 4", one("group:wood")},
                                    {"default:tin_ingot 9", one("default:tinblock")},
                                });
}

void register_furnace_uses(Crafting& crafting) {
  // No row sets a cooking time, so each takes the default of `CookingRecipe`. The steel ingot
  // comes straight from the iron lump; the table has no iron ingot between them.
  register_crafts<CookingRecipe>(crafting, {
                                               {.output = "default:clay_brick", .recipe = "default:clay_lump"},
                                               {.output = "default:copper_ingot", .recipe = "default:copper_lump"},
                                               {.output = "default:gold_ingot", .recipe = "default:gold_lump"},
                                               {.output = "default:steel_ingot", .recipe = "default:iron_lump"},
                                               {.output = "default:tin_ingot", .recipe = "default:tin_lump"},
                                           });
  // Three papers burn for 3 × 1 = 3, the same as the book made from them, so crafting the book
  // neither gains nor loses burn time. The two books have separate rows because a recipe names an
  // item or a group, and a change to one should be made to the other. Sticks are matched by group,
  // so a stick from another mod burns as well if it is in that group.
  register_crafts<FuelRecipe>(crafting, {
                                            {.recipe = "default:book", .burntime = 3},
                                            {.recipe = "default:book_written", .burntime = 3},
                                            {.recipe = "default:coal_lump", .burntime = 40},
                                            {.recipe = "default:paper", .burntime = 1},
                                            {.recipe = "group:stick", .burntime = 1},
                                        });
}

}  // namespace

void register_craftitems(Core& core) {
  register_items(core);
  register_shapes(core.crafting);
  // A shaped recipe lists only item names and has no place for metadata, so copying a written book
  // goes through this helper instead of the tables.
  register_craft_metadata_copy(core, "default:book", "default:book_written");
  register_furnace_uses(core.crafting);
}

}  // namespace keldra::default_
