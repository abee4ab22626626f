/*
 * Registers a still and a waving waterlily that share one placing function. The player always
 * handles the still one as an item: placing picks the form that suits the water, and both forms
 * drop the still one. A lily is put in the cell above a water source, and the item is used up only
 * when that succeeds.
 */
#include "mods/flowers/waterlily.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "builtin/game/protection.h"
#include "mods/default/functions/sounds.h"

namespace keldra::flowers {
namespace {

constexpr const char* still_lily = "flowers:waterlily";
constexpr const char* waving_lily = "flowers:waterlily_waving";

/// The `waving` of a liquid's surface.
constexpr int waves = 3;

StackResult place_lily(Core& core, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  const Node under = core.map.get_node(pointed.under);
  const NodeDef* def = pointed.is_node() ? core.registered_nodes[under.name] : nullptr;
  // Without a known node there is nothing to place on, and the stack goes back unchanged.
  if (!def) return stack;
  // The pointed node's own right-click comes before placing and decides the result.
  if (def->on_rightclick) return def->on_rightclick(pointed.under, under, placer, stack, pointed);
  // Flowing water is refused, as are sources outside the group "water".
  if (def->liquidtype != LiquidType::source || def->group("water") <= 0) return stack;

  const std::string& name = placer->get_player_name();
  // The test is for the cell that the lily would fill, not for the water below it.
  if (core.is_protected(pointed.above, name)) {
    core.server.chat_send_player(name, "Node is protected");
    record_protection_violation(core, pointed.above, name);
  } else if (gives_way(core, pointed.above)) {
    // Only into what gives way, so a lily never replaces a door or anything else standing over the water.
    core.map.set_node(pointed.above,
                      {.name = def->waving == waves ? waving_lily : still_lily, .param2 = core.random.next(0, 3)});
    use_up_item(core, stack, placer);
  }
  return stack;
}

}  // namespace

void register_waterlilies(Core& core) {
  constexpr const char* image = "flowers_waterlily.png";
  // The box runs from -31/64 to -30/64, a sheet 1/64 thick that lies just above the water.
  // `liquids_pointable` is needed because the pointer would otherwise pass through the water.
  NodeDef lily{
      .description = S("Waterlily"),
      .drawtype = DrawType::nodebox,
      .tiles = {image, "flowers_waterlily_bottom.png"},
      .use_texture_alpha = "clip",
      .inventory_image = image,
      .wield_image = image,
      .liquids_pointable = true,
      .node_placement_prediction = "",
      .paramtype = ParamType::light,
      .paramtype2 = ParamType2::facedir,
      .walkable = false,
      .buildable_to = true,
      .floodable = true,
      .node_box = fixed_box({-0.5, -31.0 / 64, -0.5, 0.5, -15.0 / 32, 0.5}),
      .selection_box = fixed_box({-7.0 / 16, -0.5, -7.0 / 16, 7.0 / 16, -15.0 / 32, 7.0 / 16}),
      .groups = {{"snappy", 3}, {"flower", 1}, {"flammable", 1}},
      .sounds = default_::node_sound_leaves_defaults(),
      .on_place = std::bind_front(place_lily, std::ref(core)),
  };
  // Registered before the changes below, which would otherwise reach the still lily too.
  core.register_node(still_lily, lily);

  lily.waving = waves;
  // A dug lily becomes the still item again, so lilies from both kinds of water stack together.
  lily.drop = still_lily;
  lily.groups.edit().set("not_in_creative_inventory", 1);
  core.register_node(waving_lily, std::move(lily));
}

}  // namespace keldra::flowers
