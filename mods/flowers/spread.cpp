/*
 * Makes one attempt to spread the plant at a position. Each function first judges the plant's own
 * place, where it may replace or remove the plant, and only then looks for beds under air nearby.
 * A bed is the ground node, so the new plant goes one above it.
 */
#include "mods/flowers/spread.h"

namespace keldra::flowers {
namespace {

constexpr int flora_light = 13;
constexpr int flora_reach = 4;
constexpr std::size_t most_flora_in_reach = 3;
constexpr std::size_t seedlings = 3;

constexpr double noon = 0.5;
constexpr int mushroom_light = 3;
constexpr int direct_sunlight = 15;

const Name sand_group = "sand";
const Name soil_group = "soil";
const Name beach_sand = "default:sand";
const Name desert_sand = "default:desert_sand";
const Name dry_shrub = "default:dry_shrub";
const Names flora = {"group:flora"};
const Names soils = {"group:soil"};
const Names mushroom_beds = {"group:soil", "group:tree"};

// Unknown light counts as darkness, so nothing spreads there.
bool is_bright(const Map& map, Vector pos) { return map.get_node_light(pos).value_or(0) >= flora_light; }

}  // namespace

void spread_flora(Core& core, Vector pos, Node node) {
  Map& map = core.map;
  const Name ground = map.get_node(pos.below()).name;
  // A flower on sand withers into a shrub, except on beach sand.
  if (core.get_item_group(ground, sand_group) == 1 && ground != beach_sand) {
    map.set_node(pos, {dry_shrub});
    return;
  }
  if (core.get_item_group(ground, soil_group) == 0 || ground == desert_sand || !is_bright(map, pos)) return;

  const Area reach = Area::around(pos, flora_reach);
  // The count includes the plant itself: with two others it may still spread, with three it may
  // not.
  if (map.find_nodes_in_area(reach, flora).size() > most_flora_in_reach) return;
  const std::vector<Vector> beds = map.find_nodes_in_area_under_air(reach, soils);
  // The same bed can be picked twice, so three attempts may give fewer seedlings.
  for (std::size_t attempt = 0; attempt < std::min(seedlings, beds.size()); ++attempt) {
    const Vector bed = core.random.pick(beds);
    if (map.get_node(bed).name == ground && is_bright(map, bed.above())) map.set_node(bed.above(), {node.name});
  }
}

void spread_mushroom(Core& core, Vector pos, Node node) {
  Map& map = core.map;
  // Asks for the light at noon, so that the hour of the attempt does not matter.
  const auto light = map.get_node_light(pos, noon);
  if (!light) return;
  if (*light > mushroom_light) {
    // Uses the present light, so a mushroom in the open survives the night and dies by day.
    if (map.get_node_light(pos) == direct_sunlight) map.remove_node(pos);
    return;
  }

  const std::vector<Vector> beds =
      map.find_nodes_in_area_under_air({pos.offset(-1, -2, -1), pos.add(1)}, mushroom_beds);
  if (beds.empty()) return;
  const Vector target = core.random.pick(beds).above();
  // Unknown light is taken as direct sunlight, which rules the target out.
  if (map.get_node_light(target, noon).value_or(direct_sunlight) <= mushroom_light) map.set_node(target, {node.name});
}

}  // namespace keldra::flowers
