/*
 * Defines farmland and how it changes with water and cover. `register_soils` turns each entry of
 * `families` into a dry and a wet node, and notes on the untilled ground which farmland it
 * becomes, for `tilled_form` to read. A repeated action then runs `update_farmland` on nodes of
 * the group `field`, where `next_form` decides between wet, dry and base. The `Soil` record in a
 * node's extras links these steps.
 */
#include "mods/farming/soil.h"

#include "builtin/game/protection.h"
#include "mods/default/functions/sounds.h"

namespace keldra::farming {
namespace {

constexpr int water_reach = 3;

const Name wet_group = "wet";
const Names water = {"group:water"};
const Names unloaded = {"ignore"};

struct Looks {
  const char* description = "";
  const char* top = "";
  const char* sides = "";
};

/// A dry and a wet farmland.
struct Family {
  Soil soil{};
  /// Besides the base.
  Names tilled_from{};
  Groups groups{};
  NodeSounds (*sounds)(NodeSounds) = default_::node_sound_dirt_defaults;
  Looks dry{};
  Looks wet{};
};

const Family families[] = {
    {.soil = {.base = "default:dirt", .dry = "farming:soil", .wet = "farming:soil_wet"},
     .tilled_from = {"default:dirt_with_grass", "default:dirt_with_dry_grass", "default:dirt_with_rainforest_litter",
                     "default:dirt_with_coniferous_litter"},
     .groups = {{"grassland", 1}},
     .dry = {.description = "Soil", .top = "default_dirt.png^farming_soil.png", .sides = "default_dirt.png"},
     .wet = {.description = "Wet Soil",
             .top = "default_dirt.png^farming_soil_wet.png",
             .sides = "default_dirt.png^farming_soil_wet_side.png"}},
    {.soil = {.base = "default:dry_dirt", .dry = "farming:dry_soil", .wet = "farming:dry_soil_wet"},
     .tilled_from = {"default:dry_dirt_with_dry_grass"},
     .groups = {{"grassland", 1}},
     .dry = {.description = "Savanna Soil",
             .top = "default_dry_dirt.png^farming_soil.png",
             .sides = "default_dry_dirt.png"},
     .wet = {.description = "Wet Savanna Soil",
             .top = "default_dry_dirt.png^farming_soil_wet.png",
             .sides = "default_dry_dirt.png^farming_soil_wet_side.png"}},
    {.soil = {.base = "default:desert_sand", .dry = "farming:desert_sand_soil", .wet = "farming:desert_sand_soil_wet"},
     .groups = {{"falling_node", 1}, {"sand", 1}, {"desert", 1}},
     .sounds = default_::node_sound_sand_defaults,
     .dry = {.description = "Desert Sand Soil",
             .top = "farming_desert_sand_soil.png",
             .sides = "default_desert_sand.png"},
     .wet = {.description = "Wet Desert Sand Soil",
             .top = "farming_desert_sand_soil_wet.png",
             .sides = "farming_desert_sand_soil_wet_side.png"}},
};

NodeDef farmland_node(const Family& family, const Looks& looks, const Groups& moisture) {
  const Groups farmland{{"crumbly", 3}, {"not_in_creative_inventory", 1}, {"field", 1}};
  // The group `field` is what brings the node to `update_farmland`, and `moisture` carries the
  // rating that sowing and growth test.
  return {
      .description = S(looks.description),
      .tiles = {looks.top, looks.sides},
      .groups = farmland.with(family.groups).with(moisture),
      .drop = family.soil.base,
      .sounds = family.sounds({}),
      .extras = {SoilField{family.soil}},
  };
}

void register_family(Core& core, const Family& family) {
  const auto& [base, dry, wet] = family.soil;
  core.override_item(base, {.extras = {SoilField{family.soil}}});
  // Each such ground names itself as the base but shares the family's farmland, so grassy dirt
  // that was tilled reverts to `default:dirt` and not to grass.
  for (const Name ground : family.tilled_from) core.override_item(ground, {.extras = {SoilField{{ground, dry, wet}}}});
  core.register_node(dry, farmland_node(family, family.dry, {{soil_group, soil_rating::dry_farmland}}));
  core.register_node(wet, farmland_node(family, family.wet, {{soil_group, soil_rating::wet_farmland}, {wet_group, 1}}));
}

/// What the farmland at `pos` becomes; nothing when it stays.
std::optional<Name> next_form(const Core& core, Vector pos, const Soil& soil, bool is_wet) {
  const auto above = core.map.get_node_or_nil(pos.above());
  // Nothing is decided while the node above is not loaded.
  if (!above) return std::nullopt;
  const NodeDef* cover = core.registered_nodes[above->name];
  const bool bears_plant = core.get_item_group(above->name, plant_group) != 0;
  // A solid node on top turns farmland back even beside water; plants are exempt.
  if (cover && cover->walkable && !bears_plant) return soil.base;

  if (core.map.find_node_near(pos, water_reach, water)) return is_wet ? std::nullopt : std::optional(soil.wet);
  // What is not loaded may hold water.
  if (core.map.find_node_near(pos, water_reach, unloaded)) return std::nullopt;
  // Drying takes two runs: wet farmland first becomes dry, even under a plant, and a later run
  // turns it into the base unless a seed or plant stands on it.
  if (is_wet) return soil.dry;
  if (bears_plant || core.get_item_group(above->name, seed_group) != 0) return std::nullopt;
  return soil.base;
}

void update_farmland(Core& core, Vector pos, Node node) {
  const NodeDef* def = core.registered_nodes[node.name];
  const Soil* soil = def ? soil_of(*def) : nullptr;
  // `soil_of` checks `dry` and `wet` but not `base`, which `next_form` may return as the new node.
  if (!soil || soil->base.empty()) return;
  if (const auto name = next_form(core, pos, *soil, def->group(wet_group) != 0)) core.map.set_node(pos, {*name});
}

}  // namespace

const Soil* soil_of(const NodeDef& def) {
  const SoilField* field = def.extras.find<SoilField>();
  // The pointer leads into `def` and is valid only as long as that is. Null means that the node
  // lacks a complete pair of farmlands.
  return field && !field->soil.dry.empty() && !field->soil.wet.empty() ? &field->soil : nullptr;
}

bool refuse_protected_field(Core& core, WorldObject user, const PointedThing& pointed) {
  const std::string& name = user->get_player_name();
  // Both positions are tested, as a hoe changes the lower one and a seed fills the upper one.
  return refuse_if_protected(core, pointed.under, name) || refuse_if_protected(core, pointed.above, name);
}

void register_soils(Core& core) {
  for (const Family& family : families) register_family(core, family);
  // The override replaces the whole list of groups, so those to keep are repeated beside `soil`,
  // without which `tilled_form` would pass over the sand.
  core.override_item(
      "default:desert_sand",
      {.groups = {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}, {soil_group, soil_rating::tillable}}});
  // With a chance of one in four every 15 seconds, a node is updated about once a minute.
  core.register_abm({.label = "Farming soil",
                     .nodenames = {"group:field"},
                     .interval = 15,
                     .chance = 4,
                     .action = std::bind_front(update_farmland, std::ref(core))});
}

}  // namespace keldra::farming
