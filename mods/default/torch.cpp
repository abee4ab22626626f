/*
 * Registers the torch as separate nodes for floor, wall and ceiling that players see as one item.
 * place_torch chooses the node from the face that was clicked, and each form drops the floor
 * torch, which is the one carried in inventories. All of them share the definition from torch_node
 * and differ in mesh and selection box. A loading modifier brings older torches in the map to the
 * same scheme, using the same torch_facing.
 */
#include "mods/default/torch.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item_s.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

const Name torch = "default:torch";
const Name wall_torch = "default:torch_wall";
const Name ceiling_torch = "default:torch_ceiling";

Name torch_facing(int wallmounted) {
  constexpr int ceiling = 0;
  constexpr int floor = 1;
  // The values 0 and 1 are the two vertical directions; the others, 2 to 5, are the walls.
  if (wallmounted == ceiling) return ceiling_torch;
  return wallmounted == floor ? torch : wall_torch;
}

ItemStack place_torch(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  // The clicked node gets the first chance to react; if it does, nothing is placed and its result
  // is returned.
  if (auto kept = forward_rightclick(core, stack, placer, pointed)) return *kept;
  // Points from the free cell to the clicked node. A click on top of a node gives (0, -1, 0),
  // which is wallmounted 1, the floor.
  const int wallmounted = dir_to_wallmounted(pointed.under - pointed.above);
  // The stack carries the name of the chosen node only while item_place runs. It is renamed
  // afterwards whether or not the placing succeeded, or wall and ceiling torches would remain in
  // the player's hand.
  stack.set_name(torch_facing(wallmounted));
  stack = core.item_place(stack, placer, pointed, wallmounted).stack;
  stack.set_name(torch);
  return stack;
}

void wash_away(Core& core, Vector pos, Name liquid) {
  core.objects.add_item(pos, torch);
  // Liquids in the igniter group, such as lava, take the torch without the hiss; the item is
  // dropped in either case.
  if (core.get_item_group(liquid, "igniter") > 0) return;
  core.effects.sound_play("default_cool_lava", {.pos = pos, .gain = 0.07, .max_hear_distance = 16});
}

NodeDef torch_node(Core& core, const char* mesh, NodeBox selection_box) {
  // Set here so that callers fill in only the one side that their form uses.
  selection_box.type = NodeBoxType::wallmounted;
  // Rotation is off because a new param2 alone would leave the node's name, and with it the mesh,
  // unchanged.
  return {
      .drawtype = DrawType::mesh,
      .mesh = mesh,
      .tiles = {TileDef{.name = "default_torch_on_floor_animated.png", .animation = TileAnimation{.length = 3.3}}},
      .use_texture_alpha = "clip",
      .paramtype = ParamType::light,
      .paramtype2 = ParamType2::wallmounted,
      .light_source = 12,
      .sunlight_propagates = true,
      .walkable = false,
      .floodable = true,
      .selection_box = std::move(selection_box),
      .groups = {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}, {"torch", 1}},
      .drop = torch,
      .sounds = node_sound_wood_defaults(),
      .on_flood = [&core](Vector pos, Node, Node liquid) { wash_away(core, pos, liquid.name); },
      .on_rotate = false,
  };
}

void register_floor_torch(Core& core) {
  NodeDef def = torch_node(core, "torch_floor.obj", {.wall_bottom = Box{-0.125, -0.5, -0.125, 0.125, 0.125, 0.125}});
  def.description = S("Torch");
  def.inventory_image = "default_torch_on_floor.png";
  def.wield_image = def.inventory_image;
  def.liquids_pointable = false;
  // Only the floor torch needs this, being the form that players hold.
  def.on_place = [&core](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    return place_torch(core, stack, placer, pointed);
  };
  core.register_node(torch, std::move(def));
}

void register_mounted_torch(Core& core, Name name, const char* mesh, NodeBox selection_box) {
  NodeDef def = torch_node(core, mesh, std::move(selection_box));
  // Keeps the creative inventory down to a single torch.
  def.groups.edit().set("not_in_creative_inventory", 1);
  core.register_node(name, std::move(def));
}

}  // namespace

void register_torches(Core& core) {
  register_floor_torch(core);
  register_mounted_torch(core, wall_torch, "torch_wall.obj",
                         {.wall_side = Box{-0.5, -0.5, -0.125, -0.125, 0.125, 0.125}});
  register_mounted_torch(core, ceiling_torch, "torch_ceiling.obj",
                         {.wall_top = Box{-0.125, -0.0625, -0.3125, 0.125, 0.5, 0.125}});

  // Covers default:torch itself, because an older one may hang on a wall: with param2 at 2 it
  // becomes the wall torch, while one with 1 stays a floor torch. param2 is carried over, so the
  // direction is kept.
  core.register_lbm({.name = "default:3dtorch",
                     .nodenames = {torch, "torches:floor", "torches:wall"},
                     .action = [&core](Vector pos, Node older) {
                       core.map.set_node(pos, {.name = torch_facing(older.param2), .param2 = older.param2});
                     }});

  // Two rows of one cell, coal above a stick, for four torches.
  core.crafting.register_craft(
      ShapedRecipe{.output = {torch, 4}, .recipe = {Names{"default:coal_lump"}, Names{"group:stick"}}});
  core.crafting.register_craft(FuelRecipe{.recipe = torch, .burntime = 4});
}

}  // namespace keldra::default_
