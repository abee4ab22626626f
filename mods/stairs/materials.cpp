/*
 * Feeds two tables of building blocks to `Stairs`, which makes the nodes and recipes. Full blocks
 * wear one texture on all faces, so a single call registers their four shapes; glasses need a list
 * of tiles for each shape and go through the four separate calls. Either way a row becomes a
 * `Material` whose recipe item is "default:" followed by the subname. Digging groups and sounds
 * that several blocks share are kept in substances, to which the rows refer.
 */
#include "mods/stairs/materials.h"

#include "mods/default/functions/sounds.h"

namespace keldra::stairs {
namespace {

/// How a family of blocks is dug, and how it sounds.
struct Substance {
  Groups groups{};
  // A function, called with an empty `NodeSounds` when a row is registered. Substances that leave
  // it out sound like stone.
  NodeSounds (*sounds)(NodeSounds) = default_::node_sound_stone_defaults;
};

const Substance hardwood{{{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
                         default_::node_sound_wood_defaults};
// Used for pine and aspen, which differ from the hardwoods in the choppy and flammable values
// alone.
const Substance softwood{{{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                         default_::node_sound_wood_defaults};
const Substance stone{{{"cracky", 3}}};
const Substance masonry{{{"cracky", 2}}};
const Substance sandstone{{{"crumbly", 1}, {"cracky", 3}}};
const Substance obsidian{{{"cracky", 1}, {"level", 2}}};
// The groups are those of obsidian; only the sounds differ.
const Substance metal{{{"cracky", 1}, {"level", 2}}, default_::node_sound_metal_defaults};
// Lacks the level of the other metals, hence a substance for this one block.
const Substance gold{{{"cracky", 1}}, default_::node_sound_metal_defaults};
const Substance ice{{{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}}, default_::node_sound_ice_defaults};
const Substance snow{{{"crumbly", 3}, {"cools_lava", 1}, {"snowy", 1}}, default_::node_sound_snow_defaults};

// A full block. `texture` can default to `subname` because members are initialised in the order of
// declaration, so it must stay below it. Thus "cobble" uses "default_cobble.png", while
// "steelblock" names its own stem and uses "default_steel_block.png".
struct BlockRow {
  /// Also the block's name in "default:".
  const char* subname = "";
  /// What stands before " Stair" and " Slab".
  const char* title = "";
  // Has no default, so a row that names no substance does not compile.
  const Substance& substance;
  /// The stem of the texture, where it differs from the subname.
  const char* texture = subname;
  // Turned off for planks and bricks. Where it is on, tiles without an align style of their own
  // get "world".
  bool world_aligned = true;
};

// Each row makes four nodes; "wood" gives "stairs:stair_wood", "stairs:stair_inner_wood",
// "stairs:stair_outer_wood" and "stairs:slab_wood". Changing a subname therefore renames nodes
// that saved worlds may contain, as well as the block that the recipes use. The pinewood aliases
// in stairs.cpp rely on "pine_wood".
const BlockRow blocks[] = {
    {.subname = "wood", .title = "Wooden", .substance = hardwood, .world_aligned = false},
    {.subname = "junglewood", .title = "Jungle Wood", .substance = hardwood, .world_aligned = false},
    {.subname = "pine_wood", .title = "Pine Wood", .substance = softwood, .world_aligned = false},
    {.subname = "acacia_wood", .title = "Acacia Wood", .substance = hardwood, .world_aligned = false},
    {.subname = "aspen_wood", .title = "Aspen Wood", .substance = softwood, .world_aligned = false},

    {.subname = "stone", .title = "Stone", .substance = stone},
    {.subname = "cobble", .title = "Cobblestone", .substance = stone},
    {.subname = "mossycobble", .title = "Mossy Cobblestone", .substance = stone},
    {.subname = "stonebrick",
     .title = "Stone Brick",
     .substance = masonry,
     .texture = "stone_brick",
     .world_aligned = false},
    {.subname = "stone_block", .title = "Stone Block", .substance = masonry},

    {.subname = "desert_stone", .title = "Desert Stone", .substance = stone},
    {.subname = "desert_cobble", .title = "Desert Cobblestone", .substance = stone},
    {.subname = "desert_stonebrick",
     .title = "Desert Stone Brick",
     .substance = masonry,
     .texture = "desert_stone_brick",
     .world_aligned = false},
    {.subname = "desert_stone_block", .title = "Desert Stone Block", .substance = masonry},

    {.subname = "sandstone", .title = "Sandstone", .substance = sandstone},
    {.subname = "sandstonebrick",
     .title = "Sandstone Brick",
     .substance = masonry,
     .texture = "sandstone_brick",
     .world_aligned = false},
    {.subname = "sandstone_block", .title = "Sandstone Block", .substance = masonry},
    {.subname = "desert_sandstone", .title = "Desert Sandstone", .substance = sandstone},
    {.subname = "desert_sandstone_brick",
     .title = "Desert Sandstone Brick",
     .substance = masonry,
     .world_aligned = false},
    {.subname = "desert_sandstone_block", .title = "Desert Sandstone Block", .substance = masonry},
    {.subname = "silver_sandstone", .title = "Silver Sandstone", .substance = sandstone},
    {.subname = "silver_sandstone_brick",
     .title = "Silver Sandstone Brick",
     .substance = masonry,
     .world_aligned = false},
    {.subname = "silver_sandstone_block", .title = "Silver Sandstone Block", .substance = masonry},

    {.subname = "obsidian", .title = "Obsidian", .substance = obsidian},
    {.subname = "obsidianbrick",
     .title = "Obsidian Brick",
     .substance = obsidian,
     .texture = "obsidian_brick",
     .world_aligned = false},
    {.subname = "obsidian_block", .title = "Obsidian Block", .substance = obsidian},
    {.subname = "brick", .title = "Brick", .substance = stone, .world_aligned = false},

    {.subname = "steelblock", .title = "Steel Block", .substance = metal, .texture = "steel_block"},
    {.subname = "tinblock", .title = "Tin Block", .substance = metal, .texture = "tin_block"},
    {.subname = "copperblock", .title = "Copper Block", .substance = metal, .texture = "copper_block"},
    {.subname = "bronzeblock", .title = "Bronze Block", .substance = metal, .texture = "bronze_block"},
    {.subname = "goldblock", .title = "Gold Block", .substance = gold, .texture = "gold_block"},

    {.subname = "ice", .title = "Ice", .substance = ice},
    {.subname = "snowblock", .title = "Snow Block", .substance = snow, .texture = "snow"},
};

// Groups are held here directly, as the two glasses differ in them and share their sounds.
struct GlassRow {
  const char* subname = "";
  const char* title = "";
  Groups groups{};
};

const GlassRow glasses[] = {
    {.subname = "glass", .title = "Glass", .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}}},
    {.subname = "obsidian_glass", .title = "Obsidian Glass", .groups = {{"cracky", 3}}},
};

/// Each is translated as a whole.
struct Descriptions {
  // "Ice" gives "Ice Stair", "Inner Ice Stair", "Outer Ice Stair" and "Ice Slab". Putting "Inner "
  // before an already translated "Ice Stair" could mix two languages, so the corners get full
  // texts too.
  explicit Descriptions(std::string_view title)
      : stair(S(concat(title, " Stair"))),
        inner(S(concat("Inner ", title, " Stair"))),
        outer(S(concat("Outer ", title, " Stair"))),
        slab(S(concat(title, " Slab"))) {}

  std::string stair;
  std::string inner;
  std::string outer;
  std::string slab;
};

void my_register_stair_and_slab(Stairs& stairs, const BlockRow& row) {
  const Material material{.subname = row.subname,
                          .recipeitem = Name(concat("default:", row.subname)),
                          .groups = row.substance.groups,
                          .images = {concat("default_", row.texture, ".png")},
                          .sounds = row.substance.sounds({}),
                          .worldaligntex = row.world_aligned};
  const Descriptions described(row.title);
  // The slab's text comes second, before those of the corners. All four are strings, so a wrong
  // order would compile and mislabel the nodes.
  stairs.register_stair_and_slab(material, described.stair, described.slab, described.inner, described.outer);
}

/// Glass has a frame along its edges, so each shape needs tiles of its own.
void register_glass(Stairs& stairs, const GlassRow& row) {
  const std::string whole = concat("default_", row.subname, ".png");
  const std::string split = concat("stairs_", row.subname, "_split.png");
  const std::string side = concat("stairs_", row.subname, "_stairside.png");
  const std::string outer_side = concat("stairs_", row.subname, "_outer_stairside.png");
  // The suffixes are texture modifiers: FX mirrors the image left to right, and R90 or R270 turns
  // it by that many degrees. One drawn side thus serves several faces.
  const std::string mirrored = side + "^[transformFX";
  const std::string turned = side + "^[transformR90";
  // Only the images change between the shapes, so the rest of the material is filled in here.
  const auto tiled = [&](Tiles images) {
    return Material{.subname = row.subname,
                    .recipeitem = Name(concat("default:", row.subname)),
                    .groups = row.groups,
                    .images = std::move(images),
                    .sounds = default_::node_sound_glass_defaults()};
  };

  const Descriptions described(row.title);
  // Tiles run top, bottom, right, left, back, front. The step divides the top and the front, the
  // back is a full face, and the two sides show the same outline mirrored.
  stairs.register_stair(tiled({split, whole, mirrored, side, whole, split}), described.stair);
  // The last tile also serves the faces that are not listed, here the four half-high sides.
  stairs.register_slab(tiled({whole, whole, split}), described.slab);
  // The left and back are full faces in this shape, and the notch shows at the top, right and
  // front. The short description stays empty because the full one replaces it.
  stairs.register_stair_inner(tiled({side + "^[transformR270", whole, mirrored, whole, whole, side}), "",
                              described.inner);
  // Only the bottom is a full face here, as the raised part fills a single quarter.
  stairs.register_stair_outer(tiled({turned, whole, outer_side, side, turned, outer_side}), "", described.outer);
}

}  // namespace

void register_materials(Stairs& stairs) {
  for (const BlockRow& row : blocks) my_register_stair_and_slab(stairs, row);
  for (const GlassRow& row : glasses) register_glass(stairs, row);
}

}  // namespace keldra::stairs
