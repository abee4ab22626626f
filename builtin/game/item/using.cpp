/*
 * Carries out the dropping, eating and using up of items, and returns items to a player's
 * inventory or to the world. Dropping moves the whole stack into an object, while eating lets the
 * registered callbacks take over before it consumes one item. An empty `StackResult` carries no
 * new stack: dropping gives it when no object came about, and eating once it has written the hand
 * itself.
 */
#include "builtin/game/item/using.h"

#include "builtin/game/core.h"
#include "builtin/game/item_entity.h"

namespace keldra {
namespace {

constexpr double throw_height = 1.2;
constexpr double throw_speed = 2.9;
constexpr double throw_lift = 2;

}  // namespace

Callback<StackResult(ItemStack&, WorldObject, const PointedThing&)> item_eat(Core& core, int hp_change,
                                                                             ItemStack replace_with_item) {
  return [&core, hp_change, leaves = std::move(replace_with_item)](ItemStack& stack, WorldObject user,
                                                                   const PointedThing& pointed) {
    // Goes through the hook at each use, so replacing `do_item_eat` also affects callbacks made
    // earlier.
    return user ? core.do_item_eat(hp_change, leaves, stack, user, pointed) : std::nullopt;
  };
}

void use_up_item(const Core& core, ItemStack& stack, WorldObject user) {
  if (!core.is_creative_enabled(user->get_player_name())) stack.take_item();
}

void play_break_sound(Core& core, const ItemDef& tool, Vector pos) {
  if (tool.sound->breaks.has_value()) core.effects.sound_play(tool.sound->breaks, {.pos = pos, .gain = 0.5});
}

void give_or_drop(Core& core, WorldObject player, const ItemStack& stack, Vector pos) {
  Inventory& inventory = player->get_inventory();
  // Asking for room first keeps the stack in one piece; `add_item` alone could store a part and
  // leave the rest over.
  if (inventory.room_for_item("main", stack)) {
    inventory.add_item("main", stack);
  } else {
    core.objects.add_item(pos, stack);
  }
}

void give_back(Core& core, WorldObject player, const ItemStack& item, Vector pos) {
  if (core.is_creative_enabled(player->get_player_name()) && player->get_inventory().contains_item("main", item))
    return;
  give_or_drop(core, player, item, pos);
}

Vector feet_of(WorldObject player) {
  const Vector pos = player->get_pos();
  // Rounds the height to the nearest whole number, halves upwards: 7.4 gives 7 and 7.5 gives 8.
  return {pos.x, std::floor(pos.y + 0.5), pos.z};
}

StackResult standard::item_drop(Core& core, ItemStack& stack, WorldObject dropper, Vector pos) {
  const bool thrown = dropper->is_player();
  const WorldObject object = core.objects.add_item(thrown ? pos.above(throw_height) : pos, stack);
  if (!object) return std::nullopt;

  // Cleared only now that the object exists, so a failed drop leaves the stack as it was.
  stack.clear();
  if (thrown) {
    object->set_velocity((dropper->get_look_dir() * throw_speed).above(throw_lift));
    if (auto* item = object.as<DroppedItem>()) item->dropped_by = dropper->get_player_name();
  }
  return stack;
}

StackResult standard::do_item_eat(Core& core, int hp_change, const ItemStack& replace_with_item, ItemStack& stack,
                                  WorldObject user, const PointedThing& pointed) {
  for (const auto& callback : core.registered_on_item_eats) {
    // The first callback with a result ends the eating: no item is taken and no health changes.
    if (auto result = callback(hp_change, replace_with_item, stack, user, pointed)) return result;
  }

  // Looked up before `take_item`, which may empty the stack and with it lose the item whose sound
  // is wanted.
  const ItemDef& def = core.get_definition(stack);
  if (stack.take_item().is_empty()) return stack;
  const Vector pos = user->get_pos();
  if (def.sound->eat.has_value()) core.effects.sound_play(def.sound->eat, {.pos = pos, .max_hear_distance = 16});

  // The hand is written first: what is left over may be added to it, and the change of health may
  // end in a death that empties the inventory.
  const bool was_last = stack.is_empty();
  // The last item makes way for the replacement in the hand; otherwise the replacement goes to the
  // inventory or to the ground.
  if (was_last) stack = replace_with_item;
  user->set_wielded_item(stack);
  if (!was_last && !replace_with_item.is_empty()) give_or_drop(core, user, replace_with_item, feet_of(user));
  user->set_hp(user->get_hp() + hp_change);
  return std::nullopt;
}

}  // namespace keldra
