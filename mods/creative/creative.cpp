/*
 * Gives creative mode to single players by privilege, on top of whatever the previous check
 * allows. The constructor wraps is_creative_enabled, and the handlers for placing and digging
 * reach that wrapped check through is_creative_player. Granting or revoking the privilege
 * schedules a refresh of the player's inventory form.
 */
#include "mods/creative/creative.h"

#include "builtin/game/misc.h"

namespace keldra::creative {
namespace {

/// The engine divides a dig time by the tool's lead in levels, so every node takes about 0.16 s.
ToolCapabilities creative_hand() {
  constexpr double time = 42;
  // Against a node of level 0 the lead is 256, and 42 / 256 is about 0.164.
  constexpr int maxlevel = 256;
  const GroupCap quick{.times = {{1, time}, {2, time}, {3, time}}, .uses = 0, .maxlevel = maxlevel};
  // Rating 3 has a time of 0 and so breaks at once, while rating 2 takes as long as other nodes.
  // Zero uses mean no wear.
  const GroupCap immediate{.times = {{2, time}, {3, 0}}, .uses = 0, .maxlevel = maxlevel};
  return {
      .full_punch_interval = 0.5,
      .max_drop_level = 3,
      .groupcaps = {{"crumbly", quick},
                    {"cracky", quick},
                    {"snappy", quick},
                    {"choppy", quick},
                    {"oddly_breakable_by_hand", quick},
                    {"dig_immediate", immediate}},
      .damage_groups = Groups{{"fleshy", 10}},
  };
}

/// What does not fit is lost.
void add_missing(Inventory& inventory, const ItemList& drops) {
  for (const ItemStack& drop : drops) {
    // A drop already carried, metadata included, is not added again, so repeated digging does not
    // fill the inventory.
    if (!inventory.contains_item("main", drop, /*match_meta=*/true)) inventory.add_item("main", drop);
  }
}

}  // namespace

Creative::Creative(Core& core, sfinv::Sfinv& sfinv) : CreativeInventory(core, sfinv) {
  register_privilege();
  core.is_creative_enabled.replace([&core](const auto& previous, std::string_view name) {
    // An empty name stands for no particular player, so it skips the privilege and leaves the
    // answer to the previous check.
    return (!name.empty() && core.has_privilege(name, "creative")) || previous(name);
  });

  // The hand is shared by all players, so it changes only if creative mode is on in general.
  // Someone with just the privilege keeps the ordinary hand.
  if (core.is_creative_enabled("")) core.override_item("", {.range = 10, .tool_capabilities = creative_hand()});
  // Returning true tells the engine not to take the placed item from the stack.
  core.register_on_placenode([this](Vector, Node, WorldObject placer) { return is_creative_player(placer); });
  core.handle_node_drops.replace([this](const auto& previous, Vector pos, const ItemList& drops, WorldObject digger) {
    // Everyone else gets their drops from the previous handler.
    if (!is_creative_player(digger)) return previous(pos, drops, digger);
    add_missing(digger->get_inventory(), drops);
  });
}

void Creative::register_privilege() {
  const auto refresh_soon = [this](std::string_view changed) {
    // The delay lets the privilege change finish first. The name is copied because the view may
    // not last that long, and the player is looked up afresh because they may have left.
    core_.after(0, [this, name = std::string(changed)] {
      if (const WorldObject player = core_.objects.get_player_by_name(name)) refresh_form(player);
    });
  };
  core_.register_privilege("creative", {.description = S("Allow player to use creative inventory"),
                                        .give_to_singleplayer = false,
                                        .give_to_admin = false,
                                        .on_grant = refresh_soon,
                                        .on_revoke = refresh_soon});
}

void Creative::refresh_form(WorldObject player) {
  // A creative page may no longer be open to this player, so they go to the homepage; on other
  // pages rebuilding the form is enough.
  if (sfinv_.get_page(player).starts_with(page_prefix)) {
    sfinv_.set_page(player, sfinv_.get_homepage_name(player));
  } else {
    sfinv_.set_player_inventory_formspec(player);
  }
}

bool Creative::is_creative_player(WorldObject object) const {
  // The name is asked for only once the object is known to be a player.
  return object->is_player() && core_.is_creative_enabled(object->get_player_name());
}

}  // namespace keldra::creative
