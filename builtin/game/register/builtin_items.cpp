/*
 * Registers the unknown item, air, ignore and the bare hand. The leading colon in their names lets
 * them go without a mod's prefix. Air and ignore start from one shared definition and then set
 * what differs.
 */
#include "builtin/game/register/builtin_items.h"

#include "builtin/common/builtin_texts.h"
#include "builtin/game/core.h"

namespace keldra {
namespace {

using builtin_texts::S;

Groups hidden() { return {{"not_in_creative_inventory", 1}}; }

/// Unlike other items, it keeps the functions that it was given when a mod replaces them.
ItemDef unknown_item(const Core& core) {
  // The functions are fetched from `core` at this moment, so they must be set before the built-in
  // items are registered. `on_place` is wrapped because `place` takes a fourth argument and
  // returns more than the stack.
  return {
      .type = ItemType::none,
      .description = S("Unknown Item"),
      .inventory_image = "unknown_item.png",
      .diggable = true,
      .groups = hidden(),
      .on_place = [&place = core.item_place.get()](
                      ItemStack& stack, WorldObject placer,
                      const PointedThing& pointed) { return place(stack, placer, pointed, std::nullopt).stack; },
      .on_secondary_use = core.item_secondary_use.get(),
      .on_drop = core.item_drop.get(),
  };
}

// Players pass through such a node, cannot point at it or dig it, and replace it by building
// there.
NodeDef empty_space(std::string_view description, const std::string& image) {
  return {
      .description = S(description),
      .drawtype = DrawType::airlike,
      .inventory_image = image,
      .wield_image = image,
      .walkable = false,
      .pointable = false,
      .diggable = false,
      .buildable_to = true,
      .air_equivalent = true,
      .groups = hidden(),
      .drop = "",
  };
}

}  // namespace

void register_builtin_items(Core& core) {
  core.register_item(":unknown", unknown_item(core));

  NodeDef air = empty_space("Air", "air.png");
  air.paramtype = ParamType::light;
  air.sunlight_propagates = true;
  air.floodable = true;
  core.register_node(":air", std::move(air));

  NodeDef ignore = empty_space("Ignore", "ignore.png");
  ignore.paramtype = ParamType::none;
  ignore.sunlight_propagates = false;
  ignore.node_placement_prediction = "";
  // Places nothing: the player gets a message in red, and the result is an empty stack, not the
  // one passed in.
  ignore.on_place = [&core](ItemStack&, WorldObject placer) {
    core.server.chat_send_player(placer->get_player_name(), colorize("#FF0000", S("You can't place 'ignore' nodes!")));
    return ItemStack();
  };
  core.register_node(":ignore", std::move(ignore));

  // Nothing follows the colon, so this is the item with the empty name, which stands for a hand
  // that holds nothing.
  core.register_item(":", {.type = ItemType::none, .wield_image = "wieldhand.png", .groups = hidden()});
}

}  // namespace keldra
