/*
 * Builds and registers the ladders, fences, rails, panes, lamp, posts and a few plain blocks. A
 * definition starts from a shared helper such as `wall_fixture` or `block`, has single fields
 * changed, and is then moved into the core under its prefixed name. The `woods` table feeds three
 * loops, so a row added there yields a fence, a rail and a mese post together. Changes to a
 * definition have to come before it is moved into `register_node`.
 */
#include "mods/default/functions/fences.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

NodeDef ladder(std::string_view name, std::string_view description, Groups groups, NodeSounds sounds) {
  NodeDef def = wall_fixture(description, texture_of(name), std::move(groups), std::move(sounds));
  def.drawtype = DrawType::signlike;
  // `wall_fixture` fills in the item images alone, so the texture seen in the world has to be
  // given here.
  def.tiles = Tiles{texture_of(name)};
  // Works with the `walkable = false` that `wall_fixture` sets: a player has to be able to enter
  // the node in order to climb it.
  def.climbable = true;
  // The box turns with the face that the ladder hangs on, which the wallmounted `paramtype2` keeps
  // in param2.
  def.selection_box = NodeBox{.type = NodeBoxType::wallmounted};
  return def;
}

void register_ladders(Core& core) {
  NodeDef wooden =
      ladder("ladder_wood", "Wooden Ladder", {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}},
             node_sound_wood_defaults());
  wooden.legacy_wallmounted = true;
  core.register_node("default:ladder_wood", std::move(wooden));
  core.register_node("default:ladder_steel",
                     ladder("ladder_steel", "Steel Ladder", {{"cracky", 2}}, node_sound_metal_defaults()));
}

// One wood and what is made of it. `planks` is joined into node names and textures and also names
// the material, so "pine_wood" leads to the node name "fence_pine_wood".
struct WoodRow {
  const char* planks = "";
  const char* description = "";
  const char* mese_post = "";
  int choppy = 2;
  int fence_flammable = 2;
  int rail_flammable = 2;
};

// Rows that leave a number out get 2. Aspen shows why fence and rail burn by separate fields: its
// fence has 3, its rail keeps 2.
constexpr WoodRow woods[] = {
    {.planks = "wood", .description = "Apple Wood", .mese_post = "mese_post_light"},
    {.planks = "acacia_wood", .description = "Acacia Wood", .mese_post = "mese_post_light_acacia_wood"},
    {.planks = "junglewood", .description = "Jungle Wood", .mese_post = "mese_post_light_junglewood"},
    {.planks = "pine_wood",
     .description = "Pine Wood",
     .mese_post = "mese_post_light_pine_wood",
     .choppy = 3,
     .fence_flammable = 3,
     .rail_flammable = 3},
    {.planks = "aspen_wood",
     .description = "Aspen Wood",
     .mese_post = "mese_post_light_aspen_wood",
     .choppy = 3,
     .fence_flammable = 3},
};

// Fills in what fences, rails and mese posts share: texture, material and description. Item
// images, groups and sounds are left to `finished`, which the posts do without.
FenceDef made_of(const WoodRow& wood, std::string_view texture_prefix, std::string_view kind) {
  FenceDef def{.texture = texture_of(texture_prefix, wood.planks), .material = full_name(wood.planks)};
  def.node.description = S(concat(wood.description, " ", kind));
  return def;
}

FenceDef finished(FenceDef def, const std::string& image, int choppy, int flammable) {
  def.node.inventory_image = image;
  def.node.wield_image = image;
  def.node.groups = Groups{{"choppy", choppy}, {"oddly_breakable_by_hand", 2}, {"flammable", flammable}};
  def.node.sounds = node_sound_wood_defaults();
  return def;
}

void register_fences(Core& core) {
  for (const WoodRow& wood : woods) {
    register_fence(core, full_name(concat("fence_", wood.planks)),
                   finished(made_of(wood, "fence_", "Fence"), fence_image(texture_of(wood.planks)), wood.choppy,
                            wood.fence_flammable));
  }
  for (const WoodRow& wood : woods) {
    register_fence_rail(core, full_name(concat("fence_rail_", wood.planks)),
                        finished(made_of(wood, "fence_rail_", "Fence Rail"), fence_rail_image(texture_of(wood.planks)),
                                 wood.choppy, wood.rail_flammable));
  }
}

NodeDef glassy(const char* name, const char* description, const Groups& groups) {
  NodeDef def = block({.name = name,
                       .description = description,
                       .groups = groups,
                       .make = Make::built,
                       .sounds = node_sound_glass_defaults()});
  def.drawtype = DrawType::glasslike;
  def.paramtype = ParamType::light;
  def.sunlight_propagates = true;
  return def;
}

void register_glass(Core& core, const char* name, const char* description, const Groups& groups) {
  NodeDef def = glassy(name, description, groups);
  // Replaces the plain glasslike type set by `glassy`. The framed type takes its frame from the
  // first tile and the inside of the pane from the second, so the detail texture must be appended
  // after the one that `block` supplied.
  def.drawtype = DrawType::glasslike_framed_optional;
  def.tiles.edit().emplace_back(texture_of(name, "_detail"));
  def.use_texture_alpha = "clip";
  core.register_node(full_name(name), std::move(def));
}

}  // namespace

void register_crafted_nodes(Core& core) {
  register_ladders(core);
  register_fences(core);

  const Groups fragile = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}};
  register_glass(core, "glass", "Glass", fragile);
  register_glass(core, "obsidian_glass", "Obsidian Glass", {{"cracky", 3}});
  // The first tile is the top. The second covers the other five faces, since the engine repeats
  // the last tile given.
  register_block(core, {.name = "brick",
                        .description = "Brick Block",
                        .groups = {{"cracky", 3}},
                        .make = Make::brick,
                        .tiles = {"default_brick.png^[transformFX", "default_brick.png"}});

  // Goes through `glassy` and not `register_glass`, so the lamp keeps the unframed look and a
  // single tile, and needs no detail texture.
  NodeDef lamp = glassy("meselamp", "Mese Lamp", fragile);
  lamp.light_source = LIGHT_MAX;
  core.register_node("default:meselamp", std::move(lamp));
  for (const WoodRow& wood : woods) {
    register_mesepost(core, full_name(wood.mese_post), made_of(wood, "fence_", "Mese Post Light"));
  }

  register_block(core, {.name = "cloud",
                        .description = "Cloud",
                        .groups = {{"not_in_creative_inventory", 1}},
                        .make = Make::built,
                        .sounds = node_sound_defaults()});
}

}  // namespace keldra::default_
