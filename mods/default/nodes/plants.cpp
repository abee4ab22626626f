/*
 * Registers the cactus, the seedling of a large cactus and papyrus. The seedling has a life of its
 * own: construction starts a random timer, and when that ends `grow_seedling` removes the
 * seedling, postpones it or grows it.
 */
#include "mods/default/functions/growth.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"
#include "mods/default/trees/schematics.h"

namespace keldra::default_ {
namespace {

void register_cactus(Core& core) {
  // The row needs no name, because the tiles are given and the full node name is spelled out at
  // registration. `make` stays `natural`, so the cactus is ground content.
  NodeDef def = block({.description = "Cactus",
                       .groups = {{"choppy", 3}},
                       .sounds = node_sound_wood_defaults(),
                       .tiles = {"default_cactus_top.png", "default_cactus_top.png", "default_cactus_side.png"}});
  place_lengthwise(core, def);
  core.register_node("default:cactus", std::move(def));
}

void grow_seedling(Core& core, Vector pos) {
  const auto ground = core.map.get_node_or_nil(pos.below());
  // Ground that is known and is not sand ends the seedling for good. Missing ground means that the
  // map there is not loaded, which proves nothing, so that case falls through to the postponement
  // below, as does a lack of light.
  if (ground && core.get_item_group(ground->name, "sand") == 0) {
    core.map.remove_node(pos);
    return;
  }
  if (!ground || !has_light_to_grow(core, pos)) return postpone_growth(core, pos);
  core.log.action("A large cactus seedling grows into a large cactus at {}", pos_to_string(pos));
  grow_large_cactus(core, pos);
}

void register_large_cactus_seedling(Core& core, const ActionLog& log) {
  // The five cacti that a seedling is made of would grow as many nodes in this time.
  static constexpr int shortest_wait = 1859;
  // Together the bounds give a wait of roughly 31 to 62 minutes.
  static constexpr int longest_wait = 3719;
  // The corners are offsets from the seedling: two nodes to each side, one below and five above,
  // so 5 by 7 by 5 nodes counting its own.
  static constexpr GrowthBox growth{{-2, -1, -2}, {2, 5, 2}};

  const Name name = "default:large_cactus_seedling";
  NodeDef def = plant("large_cactus_seedling", "Large Cactus Seedling", {.half_width = 5},
                      {{"choppy", 3}, {"dig_immediate", 3}, {"attached_node", 1}});
  def.sounds = node_sound_wood_defaults();
  def.on_place = [&core, &log, name](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    return sapling_on_place(core, log, stack, placer, pointed, name, growth);
  };
  def.on_construct = [&core](Vector pos) {
    // Growth postponed in `grow_seedling` does not come back here; this range applies to a newly
    // set seedling.
    core.map.get_node_timer(pos).start(core.random.next(shortest_wait, longest_wait));
  };
  def.on_timer = [&core](Vector pos) { grow_seedling(core, pos); };
  core.register_node(name, std::move(def));
}

void register_papyrus(Core& core, ColumnDigger& columns) {
  NodeDef def = plant("papyrus", "Papyrus", {}, {{"snappy", 3}, {"flammable", 2}});
  // Digging one stem passes the position on to `dig_up`, which handles the rest of the column.
  // `columns` is held by reference and must outlive the node.
  def.after_dig_node = [&columns](Vector pos, Node node, const NodeMetadataTable&, WorldObject digger) {
    columns.dig_up(pos, node, digger);
  };
  core.register_node("default:papyrus", std::move(def));
}

}  // namespace

void register_plants(Core& core, Default& base) {
  register_cactus(core);
  register_large_cactus_seedling(core, base);
  register_papyrus(core, base);
}

}  // namespace keldra::default_
