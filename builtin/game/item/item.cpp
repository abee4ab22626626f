/*
 * Installs the standard functions in the item hooks and builds the default definitions for nodes,
 * craft items, tools and the none type. The callbacks in those defaults go through the hooks in
 * `core` instead of naming the standard functions, so replacing a hook also changes definitions
 * made earlier. The bound functions and these callbacks refer to `core` without owning it, so it
 * must outlive them.
 */
#include "builtin/game/item/item.h"

#include "builtin/game/core.h"
#include "builtin/game/item/digging.h"
#include "builtin/game/item/drops.h"
#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"

namespace keldra {
namespace {

void set_standard_behaviour(Core& core) {
  // `std::ref` makes `std::bind_front` store a reference; without it, the binding would try to
  // keep a `Core` of its own.
  const auto with_core = [&core](auto function) { return std::bind_front(function, std::ref(core)); };
  core.item_place.set(with_core(standard::item_place));
  core.item_place_node.set(with_core(standard::item_place_node));
  core.item_secondary_use.set([](ItemStack& stack) { return stack; });
  core.item_drop.set(with_core(standard::item_drop));
  core.do_item_eat.set(with_core(standard::do_item_eat));
  core.node_punch.set(with_core(standard::node_punch));
  core.node_dig.set(with_core(standard::node_dig));
  core.get_node_drops.set(with_core(standard::get_node_drops));
  core.handle_node_drops.set(with_core(standard::handle_node_drops));
}

int default_stack_max(const Settings& settings) {
  const double setting = settings.get_number("default_stack_max", 0);
  // A missing setting, or one below 1, gives 99; larger ones are capped at `ItemStack::max_count`.
  return setting >= 1 ? std::min(clamp_to(setting), ItemStack::max_count) : 99;
}

// The part that the kinds of item share. Tools are held to a stack of one, whatever the setting
// says.
ItemDef item_defaults(Core& core, ItemType type) {
  ItemDef def{
      .type = type,
      .description = "",
      .inventory_image = "",
      .wield_image = "",
      .wield_scale = Vector::all(1),
      .stack_max = type == ItemType::tool ? 1 : default_stack_max(core.settings),
      .liquids_pointable = false,
      .groups = Groups(),
      .on_place = [&core](ItemStack& stack, WorldObject placer,
                          const PointedThing& pointed) { return core.item_place(stack, placer, pointed, {}).stack; },
  };
  // Nodes get no `on_secondary_use`, and the none type gets no `on_drop`. `std::cref` refers to
  // the hook itself, so a later `set` on it is seen.
  if (type != ItemType::node) def.on_secondary_use = std::cref(core.item_secondary_use);
  if (type != ItemType::none) def.on_drop = std::cref(core.item_drop);
  return def;
}

NodeDef node_defaults(Core& core) {
  NodeDef def{
      .drawtype = DrawType::normal,
      .visual_scale = 1.0,
      .post_effect_color = Color{.a = 0},
      .usable = false,
      .paramtype = ParamType::none,
      .paramtype2 = ParamType2::none,
      .light_source = 0,
      .sunlight_propagates = false,
      .walkable = true,
      .pointable = true,
      .diggable = true,
      .climbable = false,
      .buildable_to = false,
      .floodable = false,
      .is_ground_content = true,
      .damage_per_second = 0,
      .drowning = 0,
      .liquidtype = LiquidType::none,
      .liquid_alternative_flowing = "",
      .liquid_alternative_source = "",
      .liquid_viscosity = 0,
      .selection_box = NodeBox{.type = NodeBoxType::regular},
      .legacy_facedir_simple = false,
      .legacy_wallmounted = false,
      .on_punch = std::cref(core.node_punch),
      .on_dig = std::cref(core.node_dig),
  };
  // Adds the fields that nodes have in common with other items, including `on_place` and
  // `on_drop`.
  def.complete_with(item_defaults(core, ItemType::node));
  return def;
}

}  // namespace

void load_item_behaviour(Core& core) {
  set_standard_behaviour(core);
  core.nodedef_default = node_defaults(core);
  core.craftitemdef_default = item_defaults(core, ItemType::craft);
  core.tooldef_default = item_defaults(core, ItemType::tool);
  core.noneitemdef_default = item_defaults(core, ItemType::none);
}

}  // namespace keldra
