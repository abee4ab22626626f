/*
 * Registers water, river water and lava, each as a pair made of a source node and a flowing node.
 * A caller gives `register_liquid` the traits that both nodes share, such as viscosity, tint and
 * groups. That function adds the fields common to liquids, registers the source, then rewrites the
 * same definition into the flowing node and registers that.
 */
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

// `name` is the stem of both node names and of the textures: "lava" gives "lava_source" and
// "lava_flowing".
struct Liquid {
  const char* name = "";
  const char* description = "";
  /// The lengths of the animations, in seconds.
  double source_cycle = 2;
  double flowing_cycle = 0.5;
};

/// The same animation for both sides of the surface.
Tiles animated(const std::string& texture, double cycle) {
  const auto side = [&](bool culled) {
    return TileDef{.name = texture, .backface_culling = culled, .animation = TileAnimation{.length = cycle}};
  };
  // The order counts: the first tile is drawn from both sides, the second from the front alone.
  return {side(false), side(true)};
}

/// Registers the source and the flowing node, which both have the fields of `def`.
void register_liquid(Core& core, const Liquid& liquid, NodeDef def) {
  // Both names are needed before either node is registered, because the two definitions each refer
  // to the source and to the flowing node.
  const Name source = full_name(concat(liquid.name, "_source"));
  const Name flowing = full_name(concat(liquid.name, "_flowing"));
  def.complete_with({.description = S(concat(liquid.description, " Source")),
                     .drawtype = DrawType::liquid,
                     .tiles = animated(texture_of(liquid.name, "_source_animated"), liquid.source_cycle),
                     .paramtype = ParamType::light,
                     .walkable = false,
                     .pointable = false,
                     .diggable = false,
                     .buildable_to = true,
                     .is_ground_content = false,
                     .drowning = 1,
                     .liquidtype = LiquidType::source,
                     .liquid_alternative_flowing = flowing,
                     .liquid_alternative_source = source,
                     .drop = ""});
  // Passed without a move, since `def` is still needed for the flowing node. What changes below
  // must not reach the source, so this call has to come first.
  core.register_node(source, def);

  def.description = S(concat("Flowing ", liquid.description));
  def.drawtype = DrawType::flowingliquid;
  def.tiles = Tiles{texture_of(liquid.name)};
  def.special_tiles = animated(texture_of(liquid.name, "_flowing_animated"), liquid.flowing_cycle);
  // Here param2 holds the level of the flow, so it is not free for any other use.
  def.paramtype2 = ParamType2::flowingliquid;
  def.liquidtype = LiquidType::flowing;
  // Set after the source is registered, which leaves the source visible in the creative inventory.
  def.groups.edit().set("not_in_creative_inventory", 1);
  core.register_node(flowing, std::move(def));
}

// What water and river water have in common; the tint colours the view of a camera inside the
// liquid. The "water" group is also what the planting of kelp looks for, so taking it away would
// stop kelp from growing there.
NodeDef watery(Color tint) {
  return {.use_texture_alpha = "blend",
          .post_effect_color = tint,
          .liquid_viscosity = 1,
          .groups = {{"water", 3}, {"liquid", 3}, {"cools_lava", 1}},
          .sounds = node_sound_water_defaults()};
}

}  // namespace

void register_liquids(Core& core) {
  NodeDef water = watery({.a = 103, .r = 30, .g = 60, .b = 90});
  water.waving = 3;
  register_liquid(core, {.name = "water", .description = "Water"}, std::move(water));

  // A river that renewed itself, or flowed far, would flood its banks wherever it slopes.
  NodeDef river_water = watery({.a = 103, .r = 30, .g = 76, .b = 90});
  river_water.liquid_renewable = false;
  river_water.liquid_range = 2;
  register_liquid(core, {.name = "river_water", .description = "River Water"}, std::move(river_water));

  // Lava sets its own traits in place of `watery`, so it lacks the "water" and "cools_lava"
  // groups. Its light is one step below the maximum that the mese lamp has.
  register_liquid(core, {.name = "lava", .description = "Lava", .source_cycle = 3, .flowing_cycle = 3.3},
                  {.post_effect_color = Color{.a = 191, .r = 255, .g = 64, .b = 0},
                   .light_source = LIGHT_MAX - 1,
                   .damage_per_second = 8,
                   .liquid_viscosity = 7,
                   .liquid_renewable = false,
                   .groups = {{"lava", 3}, {"liquid", 2}, {"igniter", 1}}});
}

}  // namespace keldra::default_
