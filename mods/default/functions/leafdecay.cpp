/*
 * Makes leaves decay once their trunk is gone. Removing a trunk starts a random timer on the
 * leaves around it; when a leaf's timer ends, the leaf looks for another trunk in reach and,
 * finding none, drops its fruit and vanishes. Leaves marked as placed by a player are passed over
 * when timers are started, and so stay.
 */
#include "mods/default/functions/leafdecay.h"

#include "builtin/game/falling/falling.h"
#include "builtin/game/misc_s.h"

namespace keldra::default_ {
namespace {

// An item in this group drops from a decaying leaf even if it is itself listed among the tree's
// leaves, as fruit may be.
const Name leafdecay_drop_group = "leafdecay_drop";

void start_decay_around(Core& core, const LeafDecayDef& tree, Vector trunk) {
  constexpr int shortest_tenths = 20;
  constexpr int longest_tenths = 120;
  for (const Vector leaf : core.map.find_nodes_in_area(Area::around(trunk, tree.radius), tree.leaves)) {
    const NodeTimer timer = core.map.get_node_timer(leaf);
    // A running timer is left alone. Felling a trunk node by node calls this for each of them, and
    // restarting would put the decay off every time.
    if (core.map.get_node(leaf).param2 == placed_by_player || timer.is_started()) continue;
    // Drawn in tenths to get fractions of a second: 20 to 120 becomes 2.0 to 12.0 seconds, so the
    // crown thins out gradually.
    timer.start(core.random.next(shortest_tenths, longest_tenths) / 10.0);
  }
}

/// Drops what digging the leaf would give, but not leaves.
void drop_fruit(Core& core, const LeafDecayDef& tree, Vector pos, Name leaf) {
  for (const ItemStack& item : core.get_node_drops({leaf}, std::nullopt)) {
    const bool is_leaf = std::ranges::count(*tree.leaves, item.get_name()) > 0;
    if (is_leaf && core.get_item_group(item.get_name(), leafdecay_drop_group) == 0) continue;
    // Each axis gets its own random offset from the node's lower edge, which scatters the items
    // over the node's space.
    core.objects.add_item(pos.apply([&](double centre) { return centre - 0.5 + core.random.fraction(); }), item);
  }
}

void decay(Core& core, const LeafDecayDef& tree, Vector pos, double gravity) {
  // Checked when the timer ends, not when it starts, so a leaf that a neighbouring tree also
  // reaches survives.
  if (core.map.find_node_near(pos, tree.radius, tree.trunks)) return;
  // Kept from before the removal, because the drops and the look of the particles both depend on
  // it.
  const Node leaf = core.map.get_node(pos);
  drop_fruit(core, tree, pos, leaf.name);
  core.map.remove_node(pos);
  // Has to follow the removal: only then have the nodes around lost their support.
  check_for_falling(core, pos);
  core.effects.add_particlespawner({.amount = 8,
                                    .time = 0.001,
                                    .minpos = pos.subtract(0.5),
                                    .maxpos = pos.add(0.5),
                                    .minvel = {-0.5, -1, -0.5},
                                    .maxvel = {0.5, 0, 0.5},
                                    .minacc = {0, -gravity, 0},
                                    .maxacc = {0, -gravity, 0},
                                    .minsize = 0,
                                    .maxsize = 0,
                                    .node = leaf});
}

}  // namespace

void register_leafdecay(Core& core, const LeafDecayDef& def) {
  // Checked before anything is overridden, since the fields are dereferenced below and in the
  // callbacks.
  if (!def.leaves.has_value() || !def.trunks.has_value() || !def.radius.has_value()) {
    fail("assertion failed: default.register_leafdecay needs leaves, trunks and radius");
  }

  NodeDef trunk;
  // The callbacks outlive this call, so they hold a copy of `def`. `core` is held by reference and
  // must outlive them.
  trunk.after_destruct = [&core, def](Vector pos) { start_decay_around(core, def, pos); };
  for (const Name name : *def.trunks) core.override_item(name, trunk);

  NodeDef leaf;
  leaf.on_timer = [&core, def, gravity = movement_gravity(core.settings)](Vector pos) {
    decay(core, def, pos, gravity);
  };
  for (const Name name : *def.leaves) core.override_item(name, leaf);
}

// Rewrites the whole node with only `param2` changed. Leaves set by anything but a player keep
// their `param2`, and so can still decay.
void mark_placed_leaves(Core& core, Vector pos, WorldObject placer) {
  if (!placer->is_player()) return;
  Node leaves = core.map.get_node(pos);
  leaves.param2 = placed_by_player;
  core.map.set_node(pos, leaves);
}

}  // namespace keldra::default_
