/*
 * Turns two tables into flower and mushroom nodes, picks the decorations that suit the map
 * generator, adds the waterlilies and sets small plants spreading. The flower table is first made
 * into `datas`, which stays public, and the nodes are built from that. Spreading runs through two
 * hooks that the periodic actions refer to and do not copy, so a hook replaced later takes effect
 * at once. For the same reason the `Flowers` object must outlive those actions.
 */
#include "mods/flowers/flowers.h"

#include "builtin/game/item/using.h"
#include "mods/default/functions/upright_plant.h"
#include "mods/flowers/spread.h"
#include "mods/flowers/waterlily.h"

namespace keldra::flowers {
namespace {

// `name` has no prefix: the node, the image and the older name are all made from it.
// `has_older_name` is true unless a row says otherwise.
struct FlowerRow {
  const char* name = "";
  const char* description = "";
  const char* colour_group = "";
  default_::Outline size{};
  bool has_older_name = true;
};

constexpr FlowerRow flower_rows[] = {
    {.name = "rose", .description = "Red Rose", .colour_group = "color_red", .size = {2, 5}},
    {.name = "tulip", .description = "Orange Tulip", .colour_group = "color_orange", .size = {2, 3}},
    {.name = "dandelion_yellow", .description = "Yellow Dandelion", .colour_group = "color_yellow", .size = {4, -2}},
    {.name = "chrysanthemum_green",
     .description = "Green Chrysanthemum",
     .colour_group = "color_green",
     .size = {4, -1},
     .has_older_name = false},
    {.name = "geranium", .description = "Blue Geranium", .colour_group = "color_blue", .size = {2, 2}},
    {.name = "viola", .description = "Viola", .colour_group = "color_violet", .size = {5, -1}},
    {.name = "dandelion_white", .description = "White Dandelion", .colour_group = "color_white", .size = {5, -2}},
    {.name = "tulip_black",
     .description = "Black Tulip",
     .colour_group = "color_black",
     .size = {2, 3},
     .has_older_name = false},
};

// `groups` holds only what a mushroom has beyond the shared ones. `hp_change` is handed to
// `item_eat`: the red one costs 5 and the brown one gives 1.
struct MushroomRow {
  const char* colour = "";
  const char* description = "";
  Groups groups{};
  int hp_change = 0;
  default_::Outline size{};
};

const MushroomRow mushroom_rows[] = {
    {.colour = "red", .description = "Red Mushroom", .hp_change = -5, .size = {4, -1}},
    {.colour = "brown",
     .description = "Brown Mushroom",
     .groups = {{"food_mushroom", 1}},
     .hp_change = 1,
     .size = {3, -2}},
};

// Shared by flowers and mushrooms. It is constant, so each `with` yields a new set and leaves this
// one as it is.
const Groups small_plant{{"snappy", 3}, {"attached_node", 1}, {"flammable", 1}};

std::vector<FlowerData> flower_datas() {
  std::vector<FlowerData> datas;
  for (const FlowerRow& row : flower_rows) {
    // The group "flora" is what makes a flower spread, as the periodic action looks for that group
    // and not for "flower".
    datas.push_back({.name = row.name,
                     .description = S(row.description),
                     .box = row.size.box(),
                     .groups = small_plant.with({{row.colour_group, 1}, {"flower", 1}, {"flora", 1}})});
  }
  return datas;
}

// The image follows from the name, so "rose" needs "flowers_rose.png". `buildable_to` lets a
// player build right over the plant.
NodeDef plant_node(const FlowerData& plant) {
  NodeDef def =
      default_::upright_plant(plant.description, concat("flowers_", plant.name, ".png"), plant.box, plant.groups);
  def.buildable_to = true;
  return def;
}

void add_simple_flower(Core& core, const FlowerData& flower) {
  NodeDef def = plant_node(flower);
  // Set here and not in `plant_node`, so flowers sway in the wind and mushrooms do not.
  def.waving = 1;
  core.register_node("flowers:" + flower.name, std::move(def));
}

void add_mushroom(Core& core, const MushroomRow& row) {
  const std::string name = concat("flowers:mushroom_", row.colour);
  NodeDef def = plant_node({.name = concat("mushroom_", row.colour),
                            .description = S(row.description),
                            .box = row.size.box(),
                            .groups = small_plant.with({{"mushroom", 1}}).with(row.groups)});
  // Mushrooms can be eaten, which `plant_node` knows nothing of, so this is added before the
  // definition is handed over.
  def.on_use = item_eat(core, row.hp_change);
  core.register_node(name, std::move(def));

  // Three further names lead to the one node, so "mushroom:red_natural" still yields
  // "flowers:mushroom_red" in worlds and recipes that use it.
  core.register_alias(concat("flowers:mushroom_spores_", row.colour), name);
  core.register_alias(concat("flowers:mushroom_fertile_", row.colour), name);
  core.register_alias(concat("mushroom:", row.colour, "_natural"), name);
}

}  // namespace

// Both hooks start with the default functions bound to a reference to `core`, which must therefore
// outlive this object.
Flowers::Flowers(Core& core)
    : datas(flower_datas()),
      flower_spread(std::bind_front(spread_flora, std::ref(core))),
      mushroom_spread(std::bind_front(spread_mushroom, std::ref(core))),
      core_(core) {
  // Exactly one set is registered. The decorations name nodes that are registered further down.
  if (core.mapgen.get_mapgen_setting("mg_name") == "v6") {
    register_mgv6_decorations();
  } else {
    register_decorations();
  }

  for (const FlowerData& flower : datas) add_simple_flower(core, flower);
  // Goes over the table again because `datas` does not carry `has_older_name`.
  // "flowers:flower_rose" then leads to "flowers:rose".
  for (const FlowerRow& row : flower_rows) {
    if (row.has_older_name) core.register_alias(concat("flowers:flower_", row.name), concat("flowers:", row.name));
  }
  for (const MushroomRow& row : mushroom_rows) add_mushroom(core, row);
  register_waterlilies(core);

  // One chance in 300 every 13 seconds comes to about one attempt in 65 minutes for each plant.
  // Waterlilies lack the group "flora" and so never take part.
  core.register_abm({.label = "Flower spread",
                     .nodenames = {"group:flora"},
                     .interval = 13,
                     .chance = 300,
                     .action = std::cref(flower_spread)});
  // One chance in 150 every 11 seconds is an attempt about every 27 minutes.
  core.register_abm({.label = "Mushroom spread",
                     .nodenames = {"group:mushroom"},
                     .interval = 11,
                     .chance = 150,
                     .action = std::cref(mushroom_spread)});
}

}  // namespace keldra::flowers
