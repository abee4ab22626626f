/*
 * Sets up the carts as entity, item and recipe, and seats their players. The constructor registers
 * the base rails and the cart, and adds rails to dungeon loot if there is any. Placing the item
 * spawns an entity, which gets a reference to this Carts and calls back into manage_attachment, so
 * the Carts object must outlive its carts.
 */
#include "mods/carts/carts.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "builtin/game/item_s.h"
#include "mods/carts/cart.h"

namespace keldra::carts {
namespace {

ItemStack put_on_rail(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  if (!pointed.is_node()) return stack;
  // A node that handles the right-click itself takes precedence over placing a cart.
  if (auto kept = forward_rightclick(core, stack, placer, pointed)) return *kept;

  const Track track(core);
  // Either the rail itself was clicked, or a face that has a rail in front of it.
  const Vector pos = track.is_rail(pointed.under) ? pointed.under : pointed.above;
  // If there is no rail or the entity cannot be created, the stack returns before anything is used
  // up.
  if (!track.is_rail(pos) || !core.objects.add_entity(pos, cart_name)) return stack;
  core.effects.sound_play({"default_place_node_metal", 0.5}, {.pos = pointed.above});
  use_up_item(core, stack, placer);
  return stack;
}

}  // namespace

Carts::Carts(Core& core, player_api::PlayerApi& players, dungeon_loot::DungeonLoot* loot)
    : modpath(core.mods.get_modpath("carts").value_or("")), core_(core), players_(players) {
  register_base_rails();
  register_cart();
  if (loot) loot->register_({.name = "carts:rail", .chance = 0.35, .count = dungeon_loot::Range{1, 6}});
}

void Carts::register_cart() {
  const ObjectProperties properties{
      // A cart that collided could not climb slopes.
      .physical = false,
      .collisionbox = Box{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5},
      .visual = "mesh",
      .mesh = "carts_cart.b3d",
      .visual_size = VisualSize{1, 1},
      .textures = {"carts_cart.png"},
  };
  // Capturing `this` is possible because Carts is pinned and does not move.
  core_.register_entity(
      cart_name, {.initial_properties = properties, .create = [this] { return std::make_unique<Cart>(core_, *this); }});

  core_.register_craftitem(cart_name, {
                                          .description = concat(S("Cart"), "\n", S("(Sneak+Click to pick up)")),
                                          .inventory_image = inventorycube("carts_cart_top.png", "carts_cart_front.png",
                                                                           "carts_cart_side.png"),
                                          .wield_image = "carts_cart_front.png",
                                          .on_place = std::bind_front(put_on_rail, std::ref(core_)),
                                      });

  const Name ingot = "default:steel_ingot";
  core_.crafting.register_craft(
      ShapedRecipe{.output = cart_name, .recipe = {{ingot, "", ingot}, {ingot, ingot, ingot}}});
}

void Carts::manage_attachment(WorldObject player, WorldObject cart) {
  // Nobody to move, or already in this cart: leaving early lets callers pass an empty driver.
  if (!player || (cart && player->get_attach() == cart)) return;
  if (!cart) {
    // Leaving undoes both parts of the seating: the attachment and the lowered eyes.
    players_.release(player);
    return player->set_eye_offset({});
  }

  // The eyes come down by nearly as much as the body, 4 against 4.5, and by the same amount in
  // both entries of the offset.
  constexpr Vector seated_eye{0, -4, 0};
  players_.attach(player, {.parent = cart, .position = {0, -4.5, 0}});
  player->set_eye_offset({seated_eye, seated_eye});
  players_.set_animation(player, "stand");
}

}  // namespace keldra::carts
