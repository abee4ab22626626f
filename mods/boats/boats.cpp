/*
 * Registers the boat under one name as both item and entity, with its recipe and its use as fuel.
 * Placing the item runs launch, which creates the entity on the water. Each entity gets its own
 * Boat object holding references to core and players, so both have to outlive the boats.
 */
#include "mods/boats/boats.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "mods/boats/boat.h"

namespace keldra::boats {
namespace {

ItemStack launch(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  // A node that handles the right click itself comes first, and its answer is final.
  if (auto kept = forward_rightclick(core, stack, placer, pointed)) return *kept;
  if (!pointed.is_node() || !is_water(core, pointed.under)) return stack;

  // Half a node above the centre is the top of the water node. The item is used up only if the
  // entity was really created, so a failed launch costs nothing.
  if (const WorldObject boat = core.objects.add_entity(pointed.under.above(0.5), boat_name)) {
    boat->set_yaw(placer->get_look_horizontal());
    use_up_item(core, stack, placer);
  }
  return stack;
}

}  // namespace

void load(Core& core, player_api::PlayerApi& players) {
  const ObjectProperties properties{
      .physical = true,
      // With a lower top, a boat under water falls through the world.
      .collisionbox = Box{-0.5, -0.35, -0.5, 0.5, 0.3, 0.5},
      .visual = "mesh",
      .mesh = "boats_boat.obj",
      .textures = {"default_wood.png"},
  };
  core.register_entity(boat_name, {.initial_properties = properties,
                                   .create = [&core, &players] { return std::make_unique<Boat>(core, players); }});

  // liquids_pointable lets the pointer stop at water, which launch needs to find under it.
  core.register_craftitem(boat_name, {
                                         .description = S("Boat"),
                                         .inventory_image = "boats_inventory.png",
                                         .wield_image = "boats_wield.png",
                                         .wield_scale = Vector{2, 2, 1},
                                         .liquids_pointable = true,
                                         .groups = {{"flammable", 2}},
                                         .on_place = std::bind_front(launch, std::ref(core)),
                                     });

  const Name wood = "group:wood";
  core.crafting.register_craft(
      ShapedRecipe{.output = boat_name, .recipe = {{"", "", ""}, {wood, "", wood}, {wood, wood, wood}}});
  core.crafting.register_craft(FuelRecipe{.recipe = boat_name, .burntime = 20});
}

}  // namespace keldra::boats
