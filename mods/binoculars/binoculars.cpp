/*
 * Decides how far a player can zoom and registers the item that grants it. The constructor puts
 * the rule in a hook, has players checked against it periodically, and runs the same hook when the
 * item is used, so a change in the inventory shows at the next check, or at once on use.
 */
#include "mods/binoculars/binoculars.h"

#include "builtin/game/cycles.h"

namespace keldra::binoculars {
namespace {

constexpr Translator S = get_translator("binoculars");

const Name item = "binoculars:binoculars";

// Fields of view, in degrees
constexpr double binoculars_zoom = 10;
constexpr double creative_zoom = 15;
constexpr double no_zoom = 0;

// Carried binoculars win over creative mode, so a creative player who has them gets 10 rather than
// 15 degrees, the stronger zoom.
double zoom_for(const Core& core, WorldObject player) {
  if (player->get_inventory().contains_item("main", item)) return binoculars_zoom;
  return core.is_creative_enabled(player->get_player_name()) ? creative_zoom : no_zoom;
}

}  // namespace

Binoculars::Binoculars(Core& core) {
  update_player_property.set([&core](WorldObject player) {
    // Setting a property makes the clients reload the player's mesh.
    const double zoom = zoom_for(core, player);
    if (*player->get_properties().zoom_fov != zoom) player->set_properties({.zoom_fov = zoom});
  });
  // std::ref makes the cycle call the member itself, so a function set there later takes effect
  // here too.
  keep_players_updated(core, {.interval = 4.7}, std::ref(update_player_property));

  core.register_craftitem(item, {.description = concat(S("Binoculars"), "\n", S("Use with 'Zoom' key")),
                                 .inventory_image = "binoculars_binoculars.png",
                                 .stack_max = 1,
                                 .groups = {{"tool", 1}},
                                 .on_use = [this](ItemStack&, WorldObject user) { update_player_property(user); }});
  const Name lens = "default:obsidian_glass";
  const Name bronze = "default:bronze_ingot";
  core.crafting.register_craft(
      ShapedRecipe{.output = item, .recipe = {{lens, "", lens}, {bronze, bronze, bronze}, {lens, "", lens}}});
}

}  // namespace keldra::binoculars
