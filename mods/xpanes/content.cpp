/*
 * Supplies the concrete panes and the steel bar doors built on the pane system. register_panes
 * turns each table row into a pane definition and hands it to Xpanes, which makes the nodes and
 * the recipe. register_bar_doors then uses the flat steel bars as its crafting material, so the
 * two are tied by a node name. The door and the trapdoor share their groups and fittings.
 */
#include "mods/xpanes/content.h"

#include "mods/default/functions/sounds.h"
#include "mods/default/recipes.h"

namespace keldra::xpanes {
namespace {

constexpr Translator S = get_translator("xpanes");

struct PaneRow {
  const char* name = "";
  const char* description = "";
  PaneTextures textures{};
  Groups groups{};
  // Called with an empty set of sounds when the row is registered. A row that names no function,
  // such as the two glass ones, sounds like glass.
  NodeSounds (*sounds)(NodeSounds) = default_::node_sound_glass_defaults;
  Name material{};
};

const PaneRow pane_rows[] = {
    {.name = "pane",
     .description = "Glass Pane",
     .textures = {.face = "default_glass.png", .edge = "xpanes_edge.png"},
     .groups = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}},
     .material = "default:glass"},
    {.name = "obsidian_pane",
     .description = "Obsidian Glass Pane",
     .textures = {.face = "default_obsidian_glass.png", .edge = "xpanes_edge_obsidian.png"},
     .groups = {{"snappy", 2}, {"cracky", 3}},
     .material = "default:obsidian_glass"},
    {.name = "bar",
     .description = "Steel Bars",
     .textures = {.face = "xpanes_bar.png", .edge = "xpanes_bar_top.png"},
     .groups = {{"cracky", 2}},
     .sounds = default_::node_sound_metal_defaults,
     .material = "default:steel_ingot"},
};

}  // namespace

void register_panes(Xpanes& xpanes) {
  for (const PaneRow& row : pane_rows) {
    // The face texture also serves as the inventory and wield image, so an item shows the sheet
    // from the front. The grid uses six of the material, and register_pane sets the yield of 16.
    xpanes.register_pane(row.name, {.description = S(row.description),
                                    .textures = row.textures,
                                    .inventory_image = row.textures.face,
                                    .wield_image = row.textures.face,
                                    .sounds = row.sounds({}),
                                    .groups = row.groups,
                                    .recipe = default_::grid_of(row.material, {"###", "###"})});
  }
}

void register_bar_doors(Core& core, doors::Doors& doors) {
  // The name that register_pane forms from the row "bar" by adding "_flat". If that row is
  // renamed, both recipes below lose their ingredient.
  const Name bars = "xpanes:bar_flat";
  const Groups groups{{"node", 1}, {"cracky", 1}, {"level", 2}};
  const doors::Fittings fittings{.protected_ = true,
                                 .sound_open = "xpanes_steel_bar_door_open",
                                 .sound_close = "xpanes_steel_bar_door_close",
                                 .gain_open = 0.15,
                                 .gain_close = 0.13};

  // Takes its recipe within the definition: six flat bars, two wide and three high.
  doors.register_("xpanes:door_steel_bar", {.node = {.description = S("Steel Bar Door"),
                                                     .tiles = {doors::culled("xpanes_door_steel_bar.png")},
                                                     .inventory_image = "xpanes_item_steel_bar.png",
                                                     .groups = groups,
                                                     .sounds = default_::node_sound_metal_defaults()},
                                            .fittings = fittings,
                                            .recipe = default_::grid_of(bars, {"##", "##", "##"})});

  constexpr const char* trapdoor = "xpanes:trapdoor_steel_bar";
  constexpr const char* front = "xpanes_trapdoor_steel_bar.png";
  // The extra "door" group goes into a copy, as `groups` is const, so the definition of the door
  // above is unaffected.
  doors.register_trapdoor(trapdoor,
                          {.node = {.description = S("Steel Bar Trapdoor"),
                                    .inventory_image = front,
                                    .wield_image = front,
                                    .groups = groups.with({{"door", 1}}),
                                    .sounds = default_::node_sound_metal_defaults()},
                           .fittings = fittings,
                           .hatch = {.tile_front = front, .tile_side = "xpanes_trapdoor_steel_bar_side.png"}});
  // The trapdoor definition is passed without a recipe, so it is registered here, from four flat
  // bars in a square.
  core.crafting.register_craft(ShapedRecipe{.output = trapdoor, .recipe = default_::grid_of(bars, {"##", "##"})});
}

}  // namespace keldra::xpanes
