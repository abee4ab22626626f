/*
 * Handles a sapling at both ends of its life. `sapling_on_place` finds a spot, checks protection
 * for the spot and for the room the plant will need, and only then sets the node and settles
 * whether an item is used up. Later the hook set by `load_trees` calls `grow_sapling`, which puts
 * growth off while conditions are poor and otherwise looks the node up in `growths`. Some rows
 * there choose between the computed trees and the schematics, while the others go straight to a
 * schematic.
 */
#include "mods/default/trees/saplings.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/protection.h"
#include "mods/default/functions/growth.h"
#include "mods/default/trees/computed.h"
#include "mods/default/trees/schematics.h"

namespace keldra::default_ {
namespace {

const Name soil_group = "soil";

bool is_snow_nearby(const Core& core, Vector pos) {
  return core.map.find_node_near(pos, 1, {"group:snowy"}).has_value();
}

void grow_apple_sapling(Core& core, Vector pos) {
  constexpr int apple_tree_rarity = 4;
  // Only the computed tree draws for apples, and one in four gets them. The schematic is placed
  // without that draw.
  if (has_computed_trees(core)) return grow_tree(core, pos, core.random.one_in(apple_tree_rarity));
  grow_new_apple_tree(core, pos);
}

void grow_jungle_sapling(Core& core, Vector pos) {
  if (has_computed_trees(core)) return grow_jungle_tree(core, pos);
  grow_new_jungle_tree(core, pos);
}

void grow_pine_sapling(Core& core, Vector pos) {
  // Snow within one node of the sapling decides the look of the pine in both branches.
  const bool snow = is_snow_nearby(core, pos);
  if (has_computed_trees(core)) return grow_pine_tree(core, pos, snow);
  if (snow) return grow_new_snowy_pine_tree(core, pos);
  grow_new_pine_tree(core, pos);
}

struct GrowthRow {
  Name sapling{};
  const char* log = "";
  // Called with the sapling's own position while the sapling still stands there.
  void (*grow)(Core& core, Vector pos) = nullptr;
};

// To let another sapling grow, give it a row here; a node without one is left as it is.
const GrowthRow growths[] = {
    {"default:sapling", "A sapling grows into a tree", grow_apple_sapling},
    {"default:junglesapling", "A jungle sapling grows into a tree", grow_jungle_sapling},
    {"default:pine_sapling", "A pine sapling grows into a tree", grow_pine_sapling},
    {"default:acacia_sapling", "An acacia sapling grows into a tree", grow_new_acacia_tree},
    {"default:aspen_sapling", "An aspen sapling grows into a tree", grow_new_aspen_tree},
    {"default:bush_sapling", "A bush sapling grows into a bush", grow_bush},
    {"default:blueberry_bush_sapling", "A blueberry bush sapling grows into a bush", grow_blueberry_bush},
    {"default:acacia_bush_sapling", "An acacia bush sapling grows into a bush", grow_acacia_bush},
    {"default:pine_bush_sapling", "A pine bush sapling grows into a bush", grow_pine_bush},
    {"default:emergent_jungle_sapling", "An emergent jungle sapling grows into a tree", grow_new_emergent_jungle_tree},
};

void grow_sapling(Core& core, Vector pos) {
  // Nothing is lost when soil or light is missing: the sapling stays and growth is put off.
  if (!can_grow(core, pos)) return postpone_growth(core, pos);
  const auto* row = std::ranges::find(growths, core.map.get_node(pos).name, &GrowthRow::sapling);
  // The node is read at the time of growth, so whatever else stands at `pos` by then ends here
  // without a log entry.
  if (row == std::end(growths)) return;
  core.log.action("{} at {}", row->log, pos_to_string(pos));
  row->grow(core, pos);
}

std::optional<Vector> find_planting_spot(const Core& core, const PointedThing& pointed) {
  if (!pointed.is_node()) return std::nullopt;
  // The pointed node itself comes first. Pointing at something that gives way, such as a node with
  // `buildable_to`, replaces it; pointing at solid ground falls through to the node above.
  for (const Vector pos : {pointed.under, pointed.above}) {
    const auto node = core.map.get_node_or_nil(pos);
    // Both an absent node and an unregistered one give a null definition, and such a position is
    // passed over.
    const NodeDef* def = node ? core.registered_nodes[node->name] : nullptr;
    if (def && def->buildable_to) return pos;
  }
  return std::nullopt;
}

}  // namespace

bool can_grow(const Core& core, Vector pos) {
  // Any rating in the group other than 0 counts as soil, and light is looked at only when there is
  // soil.
  return core.get_item_group(core.map.get_node(pos.below()).name, soil_group) != 0 && has_light_to_grow(core, pos);
}

ItemStack sapling_on_place(Core& core, const ActionLog& log, ItemStack& stack, WorldObject placer,
                           const PointedThing& pointed, Name sapling_name, const GrowthBox& box) {
  // A stack returned from here means that the click has been dealt with, so nothing is planted.
  if (auto kept = forward_rightclick(core, stack, placer, pointed)) return *kept;
  const std::string name = placer->get_player_name();
  const auto spot = find_planting_spot(core, pointed);
  if (!spot || refuse_if_protected(core, *spot, name)) return stack;

  const Vector pos = *spot;
  // The box is shifted to the spot: with `minp_relative` {-2, 1, -2} and a sapling at (10, 5, 10),
  // its lowest corner is (8, 6, 8). This covers protected land that the sapling alone would not
  // touch.
  if (is_area_protected(core, {pos + box.minp_relative, pos + box.maxp_relative}, name, box.interval)) {
    record_protection_violation(core, pos, name);
    const std::string& description = core.get_definition(stack).description;
    core.server.chat_send_player(name, S("@1 will intersect protection on growth.", description));
    return stack;
  }

  // Read before `set_node` replaces it, because the callbacks below are given the former node.
  const Node oldnode = core.map.get_node(pos);
  // Beyond the world's edge lies "ignore", which gives way but takes no node.
  if (oldnode.name == CONTENT_IGNORE) return stack;
  log.log_player_action(placer, "places node", sapling_name, "at", pos);
  bool keep_item = core.is_creative_enabled(name);
  const Node sapling{sapling_name};
  core.map.set_node(pos, sapling);

  const NodeDef* def = core.registered_nodes[sapling_name];
  // `|=` evaluates its right side even if the item is already kept, so a creative player's
  // planting runs both callbacks too. Using `||` in its place would skip them.
  keep_item |= def && def->after_place_node && def->after_place_node(pos, placer, stack, pointed);
  keep_item |= run_placenode_callbacks(core, pos, sapling, placer, oldnode, stack, pointed);
  if (!keep_item) stack.take_item();
  return stack;
}

void load_trees(Core& core, DefaultHooks& hooks) {
  // Both lambdas hold `core` by reference, so it must outlive the hook and the registration.
  hooks.grow_sapling.set([&core](Vector pos) { grow_sapling(core, pos); });
  // Five of the ten saplings in `growths` are named; the rest get no timer from this.
  core.register_lbm({.name = "default:convert_saplings_to_node_timer",
                     .nodenames = {"default:sapling", "default:junglesapling", "default:pine_sapling",
                                   "default:acacia_sapling", "default:aspen_sapling"},
                     .action = [&core](Vector pos) { start_growth_timer(core, pos); }});
}

}  // namespace keldra::default_
