/*
 * Registers the game's own crops with what is made of them, and the places where their first seeds
 * are found. Wheat and cotton go through `Farming::register_plant`, which makes the seed, the
 * harvest item and the stages; the recipes here refer to those items by name. Straw is a block
 * whose stairs and slabs are made from the same material record. Seeds come from changed drops of
 * existing grass nodes, from wild cotton scattered by the map generator, and from dungeon loot.
 */
#include "mods/farming/crops.h"

#include "builtin/game/item/using.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/functions/upright_plant.h"
#include "mods/default/recipes.h"

namespace keldra::farming {
namespace {

constexpr const char* wheat = "farming:wheat";
constexpr const char* cotton = "farming:cotton";
constexpr const char* straw = "farming:straw";
constexpr const char* wild_cotton = "farming:cotton_wild";

void register_wheat(Core& core, Farming& farming) {
  // This one call makes `farming:seed_wheat`, `farming:wheat` and `farming:wheat_1` to
  // `farming:wheat_8`. The seed sprouts on ground of the group `grassland`, and the stages need a
  // light of at least 13.
  farming.register_plant(wheat, {.description = S("Wheat Seed"),
                                 .harvest_description = S("Wheat"),
                                 .inventory_image = "farming_wheat_seed.png",
                                 .steps = 8,
                                 .minlight = 13,
                                 .maxlight = default_::LIGHT_MAX,
                                 .fertility = {"grassland"},
                                 .groups = {{"food_wheat", 1}, {"flammable", 4}},
                                 .paramtype2 = ParamType2::meshoptions,
                                 .place_param2 = 3});
  core.register_craftitem("farming:flour", {.description = S("Flour"),
                                            .inventory_image = "farming_flour.png",
                                            .groups = {{"food_flour", 1}, {"flammable", 1}}});
  core.register_craftitem("farming:bread", {.description = S("Bread"),
                                            .inventory_image = "farming_bread.png",
                                            .groups = {{"food_bread", 1}, {"flammable", 2}},
                                            .on_use = item_eat(core, 5)});
  core.crafting.register_craft(ShapelessRecipe{.output = "farming:flour", .recipe = Names(4, wheat)});
  core.crafting.register_craft(CookingRecipe{.output = "farming:bread", .recipe = "farming:flour", .cooktime = 15});
}

void register_cotton(Core& core, Farming& farming) {
  farming.register_plant(cotton, {.description = S("Cotton Seed"),
                                  .harvest_description = S("Cotton"),
                                  .inventory_image = "farming_cotton_seed.png",
                                  .steps = 8,
                                  .minlight = 13,
                                  .maxlight = default_::LIGHT_MAX,
                                  .fertility = {"grassland", "desert"},
                                  .groups = {{"flammable", 4}}});
  core.register_craftitem(
      "farming:string",
      {.description = S("String"), .inventory_image = "farming_string.png", .groups = {{"flammable", 2}}});
  // Four cotton in a square make one wool, while two in a column make two strings.
  core.crafting.register_craft(ShapedRecipe{.output = "wool:white", .recipe = default_::grid_of(cotton, {"##", "##"})});
  core.crafting.register_craft(
      ShapedRecipe{.output = "farming:string 2", .recipe = default_::grid_of(cotton, {"#", "#"})});
}

/// Makes `plant` yield `seed` with a chance of one in `rarity`, and `otherwise` the rest of the time.
void hide_seed(Core& core, std::string_view plant, Name seed, double rarity, Name otherwise) {
  // Entries are tried in order and `max_items` ends the search at the first that succeeds, so the
  // seed has to stand before the entry without a rarity. With a rarity of 5, one dig in five gives
  // the seed on average, and the other four give `otherwise`.
  const std::vector<DropEntry> entries{{.items = {seed}, .rarity = rarity}, {.items = {otherwise}}};
  core.override_item(plant, {.drop = DropTable{.max_items = 1, .items = entries}});
}

void register_wild_cotton(Core& core) {
  constexpr default_::Outline outline{.half_width = 6, .top = 5};
  NodeDef def = default_::upright_plant(S("Wild Cotton"), "farming_cotton_wild.png", outline.box(),
                                        {{"snappy", 3}, {"attached_node", 1}, {"flammable", 4}});
  def.waving = 1;
  // Another node can be placed straight into the plant's position, replacing it.
  def.buildable_to = true;
  def.drop = "farming:seed_cotton";
  core.register_node(wild_cotton, std::move(def));

  // The noise is multiplied by the scale and added to the offset, so the density is above zero
  // only where the noise exceeds 1. Three octaves with a persistence of 0.7 reach about 1 + 0.7 +
  // 0.49 = 2.19 at most, which gives 0.119; the plant therefore grows in scattered patches.
  core.register_decoration({
      .name = wild_cotton,
      .place_on = {"default:dry_dirt_with_dry_grass"},
      .sidelen = 16,
      .noise_params =
          NoiseParams{
              .offset = -0.1, .scale = 0.1, .spread = Vector::all(50), .seed = 4242, .octaves = 3, .persist = 0.7},
      .biomes = {"savanna"},
      .y_min = 1,
      .y_max = world_top,
      .decoration = {wild_cotton},
  });
}

}  // namespace

void register_crops(Core& core, Farming& farming) {
  register_wheat(core, farming);
  register_cotton(core, farming);
  for (const Name fuel : {wheat, cotton, "farming:string"})
    core.crafting.register_craft(FuelRecipe{.recipe = fuel, .burntime = 1});
}

void register_straw(Core& core, stairs::Stairs& stairs) {
  const stairs::Material material{.subname = "straw",
                                  .recipeitem = straw,
                                  .groups = {{"snappy", 3}, {"flammable", 4}},
                                  .images = {"farming_straw.png"},
                                  .sounds = default_::node_sound_leaves_defaults(),
                                  .worldaligntex = true};
  // The block shares its images, sounds and basic groups with the shapes, but the softer landing
  // is added to the block alone: a fall that would cost 10 costs 7.
  core.register_node(straw, {.description = S("Straw"),
                             .tiles = material.images,
                             .is_ground_content = false,
                             .groups = material.groups.with({{"fall_damage_add_percent", -30}}),
                             .sounds = material.sounds});
  // The fuel goes first, for the shapes take their burn times from it.
  core.crafting.register_craft(FuelRecipe{.recipe = straw, .burntime = 3});
  stairs.register_stair_and_slab(material, S("Straw Stair"), S("Straw Slab"), S("Inner Straw Stair"),
                                 S("Outer Straw Stair"));

  // Nine wheat make three straw, and each straw turns back into three wheat, so the exchange loses
  // nothing.
  core.crafting.register_craft(
      ShapedRecipe{.output = {straw, 3}, .recipe = default_::grid_of(wheat, {"###", "###", "###"})});
  core.crafting.register_craft(ShapedRecipe{.output = {wheat, 3}, .recipe = {{straw}}});
}

void register_seed_sources(Core& core) {
  // Whatever its height, grass drops the lowest form when it yields no seed. The five nodes must
  // be registered before this runs, as `hide_seed` changes existing items.
  for (const int height : {1, 2, 3, 4, 5})
    hide_seed(core, concat("default:grass_", height), "farming:seed_wheat", 5, "default:grass_1");
  hide_seed(core, "default:junglegrass", "farming:seed_cotton", 8, "default:junglegrass");
  register_wild_cotton(core);
}

void register_loot(dungeon_loot::DungeonLoot& loot) {
  using dungeon_loot::Range;
  loot.register_({
      {.name = "farming:string", .chance = 0.5, .count = Range{1, 8}},
      {.name = wheat, .chance = 0.5, .count = Range{2, 5}},
      {.name = "farming:seed_cotton",
       .chance = 0.4,
       .count = Range{1, 4},
       .types = {dungeon_loot::DungeonType::normal}},
  });
}

}  // namespace keldra::farming
