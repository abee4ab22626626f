/*
 * Sets up the nodes, items and recipes of TNT and runs each explosion from start to end. `boom`
 * lets a `Blast` count the charges and tear up the map, with the loot collected in `Drops`.
 * Objects are then hurt, the loot is thrown and the effects are drawn, all from the radius that
 * the charge count gave. `burn` is the common way in for fire, lava and gunpowder.
 */
#include "mods/tnt/tnt.h"

#include "mods/fire/flames.h"
#include "mods/tnt/aftermath.h"

namespace keldra::tnt {
namespace {

// A missing or negative setting gives 3, while 0 is accepted as it is.
double configured_radius(const Settings& settings) {
  const double radius = settings.get_number("tnt_radius", -1);
  return radius >= 0 ? radius : 3;
}

NodeDef boom_definition() {
  return {
      .drawtype = DrawType::airlike,
      .inventory_image = "tnt_boom.png",
      .wield_image = "tnt_boom.png",
      .light_source = default_::LIGHT_MAX,
      .walkable = false,
      .groups = {{"dig_immediate", 3}, {"not_in_creative_inventory", 1}},
      .drop = "",
      .on_blast = [] {},
  };
}

void register_recipes(Crafting& crafting) {
  const Name powder = "tnt:gunpowder";
  const Names sticks(3, "tnt:tnt_stick");
  crafting.register_craft(
      ShapedRecipe{.output = "tnt:tnt_stick 2",
                   .recipe = {{powder, "", powder}, {powder, "default:paper", powder}, {powder, "", powder}}});
  crafting.register_craft(ShapedRecipe{.output = "tnt:tnt", .recipe = {sticks, sticks, sticks}});
}

}  // namespace

Tnt::Tnt(Core& core, const default_::Default& base)
    : core_(core), base_(base), enabled_(core.settings.get_bool("enable_tnt", core.server.is_singleplayer())) {
  // Waiting until the mods have loaded brings in nodes registered after this one. A node missing
  // from the table is removed by a blast without drops.
  core.register_on_mods_loaded([this] {
    for (const NodeDef* def : core_.registered_nodes) {
      cid_data_[def->name] = {.flammable = def->groups->contains("flammable"), .on_blast = *def->on_blast};
    }
  });

  core.register_node(boom_node, boom_definition());
  register_gunpowder();
  core.register_craftitem(
      "tnt:tnt_stick",
      {.description = S("TNT Stick"), .inventory_image = "tnt_tnt_stick.png", .groups = {{"flammable", 5}}});
  // The stick and the gunpowder exist either way. Only their use in recipes for TNT and the
  // lighting by nearby fire or lava depend on the switch.
  if (enabled_) {
    register_recipes(core.crafting);
    register_ignition();
  }
  register_tnt({.name = "tnt:tnt", .description = S("TNT"), .radius = configured_radius(core.settings)});
}

void Tnt::register_ignition() {
  core_.register_abm({
      .label = "TNT ignition",
      .nodenames = {"group:tnt", "tnt:gunpowder"},
      .neighbors = {fire::basic_flame, "default:lava_source", "default:lava_flowing"},
      .interval = 4,
      .chance = 1,
      .action = [this](Vector pos, Node node) { burn(pos, node.name); },
  });
}

void Tnt::boom(Vector pos, const TntDef& def) {
  const double charge_radius = def.radius.value_or(1);
  // The owner is read before the node is replaced below, because `set_node` clears the metadata
  // that holds it.
  Blast blast(core_, cid_data_, def, pos, core_.map.get_meta(pos).get_string("owner"));

  // The placed node is counted as the charge of the centre. With `explode_center` the count
  // already starts at one, so placing it would count that charge twice.
  if (!def.explode_center && !def.ignore_protection) core_.map.set_node(pos, {boom_node});
  core_.effects.sound_play(def.sound,
                           {.pos = pos, .gain = 2.5, .max_hear_distance = std::min(charge_radius * 20, 128.0)});

  const int charges = blast.merge_charges();
  // The volume grows with the charges, so the radius grows with their cube root: 8 charges of
  // radius 3 give 6.
  const int radius = clamp_to(charge_radius * std::pow(charges, 1.0 / 3));
  Drops drops(core_);
  blast.destroy(radius, drops);

  // The reach of the harm grows by the same factor as the hole. A charge radius of 3 that has
  // become 6 doubles the default of 6 to 12.
  const double damage_radius = radius / std::max(1.0, charge_radius) * def.damage_radius.value_or(2 * charge_radius);
  entity_physics(core_, pos, damage_radius, drops);
  // `disable_drops` only stops the throwing. The debris still takes its look from what was
  // collected.
  if (!def.disable_drops) drops.eject(pos, radius);
  add_effects(core_, pos, radius, drops);
  core_.log.action("A TNT explosion occurred at {} with radius {}", pos_to_string(pos), radius);
}

void Tnt::burn(Vector pos, std::optional<Name> nodename) {
  const NodeDef* def = core_.registered_nodes[nodename ? *nodename : core_.map.get_node(pos).name];
  if (!def) return;
  if (def->on_ignite) return def->on_ignite(pos, WorldObject());
  if (def->group("tnt") <= 0) return;

  // For members of the group "tnt" without their own `on_ignite`. The swap runs no constructor, so
  // the sound and the timer are started by hand, with one second as the fuse.
  core_.map.swap_node(pos, {burning_name(*def->name)});
  core_.effects.sound_play("tnt_ignite", {.pos = pos});
  core_.map.get_node_timer(pos).start(1);
}

}  // namespace keldra::tnt
