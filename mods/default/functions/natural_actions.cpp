/*
 * Registers the periodic actions by which terrain changes without players, and the rules that each
 * applies to a node. Lava cooling and the growth of cactus and papyrus run through replaceable
 * hooks: the action looks the hook up each time it fires, so a replacement set later takes effect.
 * Grass and moss call their functions directly. The actions pick nodes coarsely, by name and
 * neighbour, and the functions then check the exact conditions, such as what lies below or how
 * light it is.
 */
#include "mods/default/functions/natural_actions.h"

#include "mods/default/functions/growth.h"

namespace keldra::default_ {
namespace {

const Name lava_source = "default:lava_source";
const Name obsidian = "default:obsidian";
const Name stone = "default:stone";
const Name cactus = "default:cactus";
const Name papyrus = "default:papyrus";
const Name snow = "default:snow";
const Name dirt = "default:dirt";
const Name dirt_with_snow = "default:dirt_with_snow";
const Name dirt_with_grass = "default:dirt_with_grass";
const Name dirt_with_dry_grass = "default:dirt_with_dry_grass";
const Name dry_dirt = "default:dry_dirt";
const Name dry_dirt_with_dry_grass = "default:dry_dirt_with_dry_grass";

const Name sand_group = "sand";
const Name grass_group = "grass";
const Name dry_grass_group = "dry_grass";

const Names any_water = {"group:water"};
const Names any_spreading_dirt = {"group:spreading_dirt_type"};
const Names papyrus_soils = {
    dirt,     dirt_with_grass,         dirt_with_dry_grass, "default:dirt_with_rainforest_litter",
    dry_dirt, dry_dirt_with_dry_grass,
};

// A node and the one it turns into when moss grows on it. The table feeds both the action's list
// of nodes and the lookup in `grow_moss`, so a new pair needs only a new row.
struct MossRow {
  Name bare{};
  Name mossy{};
};

const MossRow moss_correspondences[] = {
    {.bare = "default:cobble", .mossy = "default:mossycobble"},
    {.bare = "stairs:slab_cobble", .mossy = "stairs:slab_mossycobble"},
    {.bare = "stairs:stair_cobble", .mossy = "stairs:stair_mossycobble"},
    {.bare = "stairs:stair_inner_cobble", .mossy = "stairs:stair_inner_mossycobble"},
    {.bare = "stairs:stair_outer_cobble", .mossy = "stairs:stair_outer_mossycobble"},
    {.bare = "walls:cobble", .mossy = "walls:mossycobble"},
};

// A source turns to obsidian, anything else to stone.
void cool_lava(Core& core, Vector pos, Node node) {
  core.map.set_node(pos, {node.name == lava_source ? obsidian : stone});
  core.effects.sound_play("default_cool_lava", {.pos = pos, .gain = 0.2, .max_hear_distance = 16});
}

// Adds at most one node per call. It counts the plant upwards from `foot`: with two in place,
// `height` is 2 and `foot.above(2)` is the spot to fill. A column of four is full, and a top that
// is not air or is too dark stops growth as well. Returns whether a node was set.
bool grow_column(Core& core, Vector foot, Name plant) {
  constexpr int full_height = 4;
  int height = 0;
  while (height < full_height && core.map.get_node(foot.above(height)).name == plant) ++height;

  const Vector top = foot.above(height);
  if (height == full_height || core.map.get_node(top).name != CONTENT_AIR) return false;
  return has_light_to_grow(core, top) && core.map.set_node(top, {plant});
}

bool grow_cactus(Core& core, Vector pos, Node node) {
  constexpr int upright_facings = 4;
  // Values of `param2` from 0 to 3 only turn the cactus about its upright axis; from 4 on it lies
  // on its side or stands on its head, and does not grow.
  if (node.param2 >= upright_facings) return false;
  // The action fires for every cactus node near sand, also beside it. Requiring sand directly
  // below leaves only the foot of a column to grow it.
  return core.get_item_group(core.map.get_node(pos.below()).name, sand_group) != 0 && grow_column(core, pos, cactus);
}

bool grow_papyrus(Core& core, Vector pos) {
  constexpr int water_reach = 3;
  const Vector ground = pos.below();
  if (std::ranges::count(papyrus_soils, core.map.get_node(ground).name) == 0) return false;
  // Water is sought around the soil, not the plant, up to three nodes away on each axis.
  return core.map.find_node_near(ground, water_reach, any_water) && grow_column(core, pos, papyrus);
}

/// The covered dirt that bare dirt turns into: that beside it, else what suits the node on top.
std::optional<Name> find_cover(const Core& core, Vector pos) {
  // A covered neighbour comes first, so a patch spreads with its own kind of cover even under snow
  // or other grass.
  if (const auto neighbour = core.map.find_node_near(pos, 1, any_spreading_dirt)) {
    return core.map.get_node(*neighbour).name;
  }
  const Name above = core.map.get_node(pos.above()).name;
  if (above == snow) return dirt_with_snow;
  if (core.get_item_group(above, grass_group) != 0) return dirt_with_grass;
  if (core.get_item_group(above, dry_grass_group) != 0) return dirt_with_dry_grass;
  return std::nullopt;
}

void spread_grass(Core& core, Vector pos) {
  // The light is taken from the node above, since the dirt itself lets none in.
  if (!has_light_to_grow(core, pos.above())) return;
  if (const auto cover = find_cover(core, pos)) core.map.set_node(pos, {*cover});
}

void smother_grass(Core& core, Vector pos, Node node) {
  const Name name = core.map.get_node(pos.above()).name;
  const NodeDef* above = core.registered_nodes[name];
  // A node that is unregistered or not loaded tells nothing about the light, so the grass stays.
  if (!above || name == CONTENT_IGNORE) return;
  const bool passes_light = above->sunlight_propagates || above->paramtype == ParamType::light;
  // Liquid smothers grass even when it lets light through; any other node that passes light, in
  // either of the two ways, spares it.
  if (passes_light && !above->is_liquid()) return;
  core.map.set_node(pos, {node.name == dry_dirt_with_dry_grass ? dry_dirt : dirt});
}

void grow_moss(Core& core, Vector pos, Node node) {
  const auto* row = std::ranges::find(moss_correspondences, node.name, &MossRow::bare);
  // A stair or a wall whose mod is not loaded stays as it was stored.
  if (row == std::end(moss_correspondences) || !core.registered_nodes[row->mossy]) return;
  // Only the name changes, so a stair keeps the rotation in its `param2`.
  node.name = row->mossy;
  core.map.set_node(pos, node);
}

void register_lava_cooling(Core& core, DefaultHooks& hooks) {
  // Set before the setting is read, so the hook works for other callers even when the action is
  // turned off.
  hooks.cool_lava.set([&core](Vector pos, Node node) { cool_lava(core, pos, node); });
  if (!core.settings.get_bool("enable_lavacooling", true)) return;
  // Every 2 seconds each matching node has a chance of 1 in 2, so lava cools after about 4 seconds
  // on average. Without `catch_up`, time spent unloaded is not made up for by a higher chance.
  core.register_abm({.label = "Lava cooling",
                     .nodenames = {lava_source, "default:lava_flowing"},
                     .neighbors = {"group:cools_lava", "group:water"},
                     .interval = 2,
                     .chance = 2,
                     .catch_up = false,
                     .action = [&hooks](Vector pos, Node node) { hooks.cool_lava(pos, node); }});
}

void register_column_growth(Core& core, DefaultHooks& hooks) {
  hooks.grow_cactus.set([&core](Vector pos, Node node) { return grow_cactus(core, pos, node); });
  // 12 seconds times 83 gives about 996 seconds, or 17 minutes, between tries for one node;
  // papyrus, with 14 times 71, comes to 994.
  core.register_abm({.label = "Grow cactus",
                     .nodenames = {cactus},
                     .neighbors = {"group:sand"},
                     .interval = 12,
                     .chance = 83,
                     .action = [&hooks](Vector pos, Node node) { hooks.grow_cactus(pos, node); }});

  // The hook is called with the node as well, which this default does not need.
  hooks.grow_papyrus.set([&core](Vector pos) { return grow_papyrus(core, pos); });
  core.register_abm({.label = "Grow papyrus",
                     .nodenames = {papyrus},
                     .neighbors = papyrus_soils,
                     .interval = 14,
                     .chance = 71,
                     .action = [&hooks](Vector pos, Node node) { hooks.grow_papyrus(pos, node); }});
}

void register_grass_actions(Core& core) {
  // Only plain dirt is listed, so the dry dirt that `smother_grass` leaves does not regrow here. A
  // dirt node gets a try about every 300 seconds.
  core.register_abm({.label = "Grass spread",
                     .nodenames = {dirt},
                     .neighbors = {"air", "group:grass", "group:dry_grass", snow},
                     .interval = 6,
                     .chance = 50,
                     .catch_up = false,
                     .action = [&core](Vector pos) { spread_grass(core, pos); }});
  // There is no neighbour condition, because what covers the grass can be any node;
  // `smother_grass` decides. One try comes about every 400 seconds.
  core.register_abm({.label = "Grass covered",
                     .nodenames = {"group:spreading_dirt_type", dry_dirt_with_dry_grass},
                     .interval = 8,
                     .chance = 50,
                     .catch_up = false,
                     .action = [&core](Vector pos, Node node) { smother_grass(core, pos, node); }});
}

void register_moss_growth(Core& core) {
  Names bare;
  for (const MossRow& row : moss_correspondences) bare.push_back(row.bare);
  // With 16 seconds and 1 in 200, a node beside water takes about 3200 seconds, or 53 minutes, on
  // average.
  core.register_abm({.label = "Moss growth",
                     .nodenames = bare,
                     .neighbors = any_water,
                     .interval = 16,
                     .chance = 200,
                     .catch_up = false,
                     .action = [&core](Vector pos, Node node) { grow_moss(core, pos, node); }});
}

}  // namespace

// The registered actions keep references to `core` and `hooks`, so both must live as long as the
// actions can run.
void register_natural_actions(Core& core, DefaultHooks& hooks) {
  register_lava_cooling(core, hooks);
  register_column_growth(core, hooks);
  register_grass_actions(core);
  register_moss_growth(core);
}

}  // namespace keldra::default_
