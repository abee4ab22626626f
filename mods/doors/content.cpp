/*
 * Declares the standard doors, trapdoors and fence gates as tables and registers them. A
 * `Substance` gathers what a door and a trapdoor of one material have in common, and rows add
 * names, looks and recipes. `register_content` walks the three tables and turns each row into a
 * definition for `Doors`, along with the crafting recipes that a definition does not carry. The
 * tables refer to objects defined above them, so the order of the definitions matters.
 */
#include "mods/doors/content.h"

#include "mods/default/functions/sounds.h"
#include "mods/default/recipes.h"

namespace keldra::doors {
namespace {

// Defined ahead of `wood`, which copies these groups while it is being initialised. The gates
// refer to them as well, so a change here affects gates, the wooden door and the wooden trapdoor
// together.
const Groups hardwood{{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}};
const Groups softwood{{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}};

/// What a door and a trapdoor of one material share.
struct Substance {
  Name material{};
  Groups groups{};
  // Called with an empty `NodeSounds` to get the plain defaults. It is called without a null test,
  // so each substance has to set it.
  NodeSounds (*sounds)(NodeSounds) = nullptr;
  Fittings fittings{};
};

// Only the gains are given, so the sound names come from the defaults in `Fittings`.
const Substance wood{.material = "group:wood",
                     .groups = hardwood,
                     .sounds = default_::node_sound_wood_defaults,
                     .fittings = {.gain_open = 0.06, .gain_close = 0.13}};

// The one substance here that is protected, which makes both the steel door and the steel trapdoor
// belong to their placer.
const Substance steel{.material = "default:steel_ingot",
                      .groups = {{"cracky", 1}, {"level", 2}},
                      .sounds = default_::node_sound_metal_defaults,
                      .fittings = {.protected_ = true,
                                   .sound_open = "doors_steel_door_open",
                                   .sound_close = "doors_steel_door_close",
                                   .gain_open = 0.2,
                                   .gain_close = 0.2}};

// Shared by both kinds of glass and defined before them, since each copies it during
// initialisation.
const Fittings glass_fittings{.sound_open = "doors_glass_door_open",
                              .sound_close = "doors_glass_door_close",
                              .gain_open = 0.3,
                              .gain_close = 0.25};

const Substance glass{.material = "default:glass",
                      .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}},
                      .sounds = default_::node_sound_glass_defaults,
                      .fittings = glass_fittings};

const Substance obsidian_glass{.material = "default:obsidian_glass",
                               .groups = {{"cracky", 3}},
                               .sounds = default_::node_sound_glass_defaults,
                               .fittings = glass_fittings};

struct DoorRow {
  /// The end of its name and of its textures' names.
  const char* kind = "";
  const char* description = "";
  // A reference without a default, so every row must name a substance, and one that lives as long
  // as the table.
  const Substance& substance;
  // Set for the glass doors, whose tile is then passed on without culling.
  bool shows_back_faces = false;
};

const DoorRow door_rows[] = {
    {.kind = "wood", .description = "Wooden Door", .substance = wood},
    {.kind = "steel", .description = "Steel Door", .substance = steel},
    {.kind = "glass", .description = "Glass Door", .substance = glass, .shows_back_faces = true},
    {.kind = "obsidian_glass",
     .description = "Obsidian Glass Door",
     .substance = obsidian_glass,
     .shows_back_faces = true},
};

struct TrapdoorRow {
  const char* name = "";
  const char* description = "";
  const Substance& substance;
  default_::GridDrawing grid{};
  // How many trapdoors one crafting gives.
  int yield = 1;
};

// The wooden grid uses six of the material for two trapdoors, three apiece; the steel one uses
// four ingots for a single trapdoor.
const TrapdoorRow trapdoor_rows[] = {
    {.name = "trapdoor",
     .description = "Wooden Trapdoor",
     .substance = wood,
     .grid = {"###", "###", "..."},
     .yield = 2},
    {.name = "trapdoor_steel", .description = "Steel Trapdoor", .substance = steel, .grid = {"##", "##"}},
};

struct GateRow {
  /// The planks in "default:".
  const char* planks = "";
  const char* description = "";
  const Groups& groups;
  // Kept for each row, since gates with the same groups still burn for different times.
  double burntime = 0;
};

const GateRow gate_rows[] = {
    {.planks = "wood", .description = "Apple Wood Fence Gate", .groups = hardwood, .burntime = 7},
    {.planks = "acacia_wood", .description = "Acacia Wood Fence Gate", .groups = hardwood, .burntime = 8},
    {.planks = "junglewood", .description = "Jungle Wood Fence Gate", .groups = hardwood, .burntime = 9},
    {.planks = "pine_wood", .description = "Pine Wood Fence Gate", .groups = softwood, .burntime = 6},
    {.planks = "aspen_wood", .description = "Aspen Wood Fence Gate", .groups = softwood, .burntime = 5},
};

void add_door(Doors& doors, const DoorRow& row) {
  // The kind is the stem of several names: "wood" gives the tile "doors_door_wood.png", the item
  // image "doors_item_wood.png" and the door name "door_wood". The texture files must follow this
  // pattern.
  const Tile tile = concat("doors_door_", row.kind, ".png");
  // `with` adds the group "node" to the substance's own groups for this door. The recipe travels
  // inside the definition, two wide and three high, so six of the material make a door.
  doors.register_(concat("door_", row.kind), {.node = {.description = S(row.description),
                                                       .tiles = {row.shows_back_faces ? tile : culled(tile)},
                                                       .inventory_image = concat("doors_item_", row.kind, ".png"),
                                                       .groups = row.substance.groups.with({{"node", 1}}),
                                                       .sounds = row.substance.sounds({})},
                                              .fittings = row.substance.fittings,
                                              .recipe = default_::grid_of(row.substance.material, {"##", "##", "##"})});
}

void add_trapdoor(Core& core, Doors& doors, const TrapdoorRow& row) {
  const Name name(concat("doors:", row.name));
  // One picture serves as front tile, inventory image and wield image. For "trapdoor" it is
  // "doors_trapdoor.png", and the side tile is "doors_trapdoor_side.png".
  const std::string front = concat("doors_", row.name, ".png");
  doors.register_trapdoor(name, {.node = {.description = S(row.description),
                                          .inventory_image = front,
                                          .wield_image = front,
                                          .groups = row.substance.groups.with({{"door", 1}}),
                                          .sounds = row.substance.sounds({})},
                                 .fittings = row.substance.fittings,
                                 .hatch = {.tile_front = front, .tile_side = concat("doors_", row.name, "_side.png")}});
  // `TrapdoorDef` has no field for a recipe, unlike `DoorDef`, so the crafting is registered
  // separately.
  core.crafting.register_craft(
      ShapedRecipe{.output = {name, row.yield}, .recipe = default_::grid_of(row.substance.material, row.grid)});
}

void add_gate(Core& core, Doors& doors, const GateRow& row) {
  // For "acacia_wood" this gives "doors:gate_acacia_wood", with the texture
  // "default_acacia_wood.png" and the material "default:acacia_wood". A new row therefore needs
  // planks that follow the same naming in "default:".
  const std::string name = concat("doors:gate_", row.planks);
  doors.register_fencegate(name, {.description = S(row.description),
                                  .texture = concat("default_", row.planks, ".png"),
                                  .material = Name(concat("default:", row.planks)),
                                  .groups = row.groups});
  // The fuel is the closed gate, such as "doors:gate_wood_closed", not the bare name passed to
  // `register_fencegate`.
  core.crafting.register_craft(FuelRecipe{.recipe = Name(name + "_closed"), .burntime = row.burntime});
}

}  // namespace

void register_content(Core& core, Doors& doors) {
  for (const DoorRow& row : door_rows) add_door(doors, row);
  for (const TrapdoorRow& row : trapdoor_rows) add_trapdoor(core, doors, row);
  for (const GateRow& row : gate_rows) add_gate(core, doors, row);
  // Among the doors and trapdoors only the wooden ones become fuel here. Their full names are
  // spelled out and must match what the rows above produce: "door_" plus the kind for the door,
  // and the row's name for the trapdoor.
  core.crafting.register_craft(FuelRecipe{.recipe = "doors:door_wood", .burntime = 14});
  core.crafting.register_craft(FuelRecipe{.recipe = "doors:trapdoor", .burntime = 7});
}

}  // namespace keldra::doors
