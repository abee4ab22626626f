/*
 * Registers a firefly with a visible and a hidden form, a net that catches it, a bottle that holds
 * it and the decorations that put it into new terrain. Terrain starts with the hidden form, and
 * the light decides which form is shown. The net turns a caught node into an item, crafting joins
 * it with an empty bottle, and a right-click on the placed bottle lets the firefly out and leaves
 * the empty bottle standing.
 */
#include "mods/fireflies/fireflies.h"

#include "builtin/game/item/using.h"
#include "mods/default/creatures.h"
#include "mods/default/functions/sounds.h"

namespace keldra::fireflies {
namespace {

constexpr Translator S = get_translator("fireflies");

const Name firefly = "fireflies:firefly";
const Name hidden_firefly = "fireflies:hidden_firefly";
const Name empty_bottle = "vessels:glass_bottle";

// Inclusive: a firefly is shown at light 11 and no longer at 12.
constexpr int max_light = 11;
// Shared by the free firefly and the bottled one, so both animations keep the same length.
constexpr double animation_length = 1.5;
constexpr int net_uses = 256;

// Only the hidden form is marked `buildable_to`, so a firefly that nobody sees does not stand in
// the way of building.
void register_firefly(Core& core) {
  default_::register_creature(core, {.visible = firefly,
                                     .hidden = hidden_firefly,
                                     .texture_stem = "fireflies_firefly",
                                     .animation_length = animation_length,
                                     .is_shown_at = [](int light) { return light <= max_light; },
                                     .visible_fields = {.description = S("Firefly"), .light_source = 6},
                                     .hidden_fields = {.description = S("Hidden Firefly"), .buildable_to = true}});
}

StackResult swing_net(Core& core, ItemStack& net, WorldObject user, const PointedThing& pointed) {
  const std::string& name = user->get_player_name();
  // Both refusals return before the wear, so they cost the net nothing.
  if (!pointed.is_node() || core.is_protected(pointed.under, name)) return std::nullopt;

  // Kept in a local because the removal below takes the node out of the map before its item is
  // handed over.
  const Name target = core.map.get_node(pointed.under).name;
  // The group must be exactly 1; a node with any other value stays where it is.
  if (core.get_item_group(target, "catchable") == 1) {
    core.map.remove_node(pointed.under);
    give_or_drop(core, user, target, pointed.under);
  }
  // Creative players catch as usual but without wear. For others, a swing at any unprotected node
  // wears the net, even when there was nothing to catch.
  if (core.is_creative_enabled(name)) return std::nullopt;
  net.add_wear_by_uses(net_uses);
  return net;
}

void register_bug_net(Core& core) {
  const Name net = "fireflies:bug_net";
  core.register_tool(net, {.description = S("Bug Net"),
                           .inventory_image = "fireflies_bugnet.png",
                           .on_use = [&core](ItemStack& stack, WorldObject user, const PointedThing& pointed) {
                             return swing_net(core, stack, user, pointed);
                           }});
  // One row of two strings, used twice in the recipe, so a net takes four strings and a stick.
  const Names mesh(2, "farming:string");
  core.crafting.register_craft(ShapedRecipe{.output = net, .recipe = {mesh, mesh, {"group:stick", ""}}});
}

/// The firefly rises by two nodes if it can, else by one.
void open_bottle(Core& core, Vector bottle, WorldObject player) {
  const auto is_air = [&](Vector pos) { return core.map.get_node(pos).name == CONTENT_AIR; };
  const auto is_allowed = [&](Vector pos) { return !core.is_protected(pos, player->get_player_name()); };
  // The cell right above must be air even for a rise of two, so the firefly never passes through a
  // node. With the bottle at height 10 and stone at 11, nothing happens, however free 12 is.
  if (!is_allowed(bottle) || !is_air(bottle.above())) return;

  // The higher cell comes first. Each cell has its own protection test, since a protected area may
  // begin between them.
  for (const Vector target : {bottle.above(2), bottle.above(1)}) {
    if (!is_allowed(target) || !is_air(target)) continue;
    // The bottle is emptied only once a target is found; if neither cell will do, it stays full.
    core.map.set_node(bottle, {empty_bottle});
    return default_::release_creature(core, target, firefly);
  }
}

// The bottle shines at 9 where a free firefly gives 6. Its right-click handler needs just the
// position and the player, so it works whatever the player holds.
void register_bottle(Core& core) {
  const Name bottle = "fireflies:firefly_bottle";
  core.register_node(
      bottle, {.description = S("Firefly in a Bottle"),
               .drawtype = DrawType::plantlike,
               .tiles = Tiles{TileDef{.name = "fireflies_bottle_animated.png",
                                      .animation = TileAnimation{.length = animation_length}}},
               .inventory_image = "fireflies_bottle.png",
               .wield_image = "fireflies_bottle.png",
               .paramtype = ParamType::light,
               .light_source = 9,
               .sunlight_propagates = true,
               .walkable = false,
               .selection_box = fixed_box({-0.25, -0.5, -0.25, 0.25, 0.3, 0.25}),
               .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
               .sounds = default_::node_sound_glass_defaults(),
               .on_rightclick = [&core](Vector pos, Node, WorldObject player) { open_bottle(core, pos, player); }});
  core.crafting.register_craft(ShapedRecipe{.output = bottle, .recipe = {{firefly}, {empty_bottle}}});
}

// The generator "v6" has no biomes, so there the ground alone limits the swarm, and the ratio is
// lower: about one in 5000 places against one in 2000 elsewhere.
DecorationDef habitat(const Mapgen& mapgen) {
  if (mapgen.get_mapgen_setting("mg_name") == "v6") {
    return {.place_on = {"default:dirt_with_grass"}, .fill_ratio = 0.0002, .y_min = 1};
  }
  return {.place_on = {"default:dirt_with_grass", "default:dirt_with_coniferous_litter",
                       "default:dirt_with_rainforest_litter", "default:dirt"},
          .fill_ratio = 0.0005,
          .biomes = {"deciduous_forest", "coniferous_forest", "rainforest", "rainforest_swamp"},
          .y_min = -1};
}

void register_swarm(Core& core, std::string name, int place_offset_y) {
  DecorationDef def = habitat(core.mapgen);
  def.name = std::move(name);
  def.place_offset_y = place_offset_y;
  // The hidden form is placed whatever the light is at that moment.
  def.decoration = {hidden_firefly};
  default_::register_creature_decoration(core, std::move(def));
}

}  // namespace

void load(Core& core) {
  register_firefly(core);
  register_bug_net(core);
  register_bottle(core);
  // One decoration has one height offset, so two heights take two decorations, each with its own
  // name.
  register_swarm(core, "fireflies:firefly_low", /*place_offset_y=*/2);
  register_swarm(core, "fireflies:firefly_high", /*place_offset_y=*/3);
}

}  // namespace keldra::fireflies
