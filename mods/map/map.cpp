/*
 * Shows the minimap to players whose main inventory holds the kit, and grants creative players
 * both the map and its radar without one. The constructor sets a single hook that works out the
 * two flags from the player's present state. A repeated sweep over the players and the use of the
 * kit both run that hook, so neither needs to know what changed.
 */
#include "mods/map/map.h"

#include "builtin/game/cycles.h"

namespace keldra::map {
namespace {

constexpr Translator S = get_translator("map");

const Name item = "map:mapping_kit";

}  // namespace

MappingKit::MappingKit(Core& core) {
  update_hud_flags.set([&core](WorldObject player) {
    const bool creative = core.is_creative_enabled(player->get_player_name());
    player->hud_set_flags(
        {.minimap = creative || player->get_inventory().contains_item("main", item), .minimap_radar = creative});
  });
  // Passed by reference, so the sweep runs whatever the hook holds at that moment, even if it is
  // changed after this call.
  keep_players_updated(core, {.interval = 5.3}, std::ref(update_hud_flags));

  core.register_craftitem(item, {.description = concat(S("Mapping Kit"), "\n", S("Use with 'Minimap' key")),
                                 .inventory_image = "map_mapping_kit.png",
                                 .stack_max = 1,
                                 .groups = {{"flammable", 3}, {"tool", 1}},
                                 .on_use = [this](ItemStack&, WorldObject user) { update_hud_flags(user); }});
  core.crafting.register_craft(ShapedRecipe{.output = item,
                                            .recipe = {{"default:glass", "default:paper", "group:stick"},
                                                       {"default:steel_ingot", "default:paper", "default:steel_ingot"},
                                                       {"group:wood", "default:paper", "dye:black"}}});
  core.crafting.register_craft(FuelRecipe{.recipe = item, .burntime = 5});
}

}  // namespace keldra::map
