/*
 * Registers fences, fence rails and mese posts, each with its crafting recipe, and supplies the
 * post shape and images behind them. A builder first registers the recipe, then makes a set of
 * default node fields and lets the caller's own fields take precedence over them. Fences and rails
 * share one path, which gives them a visible box of thin rails but a solid, taller collision box.
 * The mese post goes its own way, with a fixed box and no connections.
 */
#include "mods/default/functions/fences.h"

#include "mods/default/default.h"
#include "mods/default/functions/sounds.h"

namespace keldra::default_ {
namespace {

/// Half the thickness of a post, and of a rail.
constexpr double post = 1.0 / 8;
// Measured from the node's centre, like all lengths here: a node spans -0.5 to 0.5, so a rail is
// 1/8 thick and a post 1/4.
constexpr double rail = 1.0 / 16;
/// The upper rail lies between these heights; the lower one is its mirror image.
constexpr double rail_bottom = 3.0 / 16;
constexpr double rail_top = 5.0 / 16;

constexpr Box post_box{-post, -0.5, -post, post, 0.5, post};

// The caller gives only the horizontal extent. The lower rail negates both heights and swaps them,
// so that its smaller height still comes first: 3/16 to 5/16 becomes -5/16 to -3/16.
Boxes two_rails(double x1, double z1, double x2, double z2) {
  return {Box{x1, rail_bottom, z1, x2, rail_top, z2}, Box{x1, -rail_top, z1, x2, -rail_bottom, z2}};
}

/// `centre`, which reaches `reach` to each side, with rails from there to every neighbour.
NodeBox with_rails(Boxes centre, double reach) {
  // Front is -z, left is -x, back is +z and right is +x. Each pair of rails runs from the node's
  // edge to `reach`, where the centre begins: with a post, the front rails cover z from -0.5 to
  // -1/8.
  return {.type = NodeBoxType::connected,
          .fixed = std::move(centre),
          .connect_front = two_rails(-rail, -0.5, rail, -reach),
          .connect_left = two_rails(-0.5, -rail, -reach, rail),
          .connect_back = two_rails(-rail, reach, rail, 0.5),
          .connect_right = two_rails(reach, -rail, 0.5, rail)};
}

// Post and arms are equally thick and reach from the floor to the collision top, so the gaps
// between the visible rails cannot be walked through.
NodeBox barrier(const Settings& settings) {
  const Upright solid{.radius = post, .top = fence_collision_top(settings)};
  return post_with_arms(solid, solid);
}

// The overlay is laid over the texture so that its key colour covers what must go; the last
// modifier then turns that colour transparent.
std::string cut_out(std::string_view texture, std::string_view overlay) {
  return concat(overlay, "^", texture, "^", overlay, "^[makealpha:255,126,126");
}

/// `name` may have the leading colon of a registration for another mod.
void register_recipe(Core& core, std::string_view name, int count, std::vector<Names> rows) {
  // The colon is only for registering the node. The recipe must name the item as it is known
  // afterwards, without it.
  if (name.starts_with(':')) name.remove_prefix(1);
  core.crafting.register_craft(ShapedRecipe{.output = {Name(name), count}, .recipe = std::move(rows)});
}

NodeDef slender_node(NodeBox shape) {
  return {.drawtype = DrawType::nodebox,
          .paramtype = ParamType::light,
          .sunlight_propagates = true,
          .is_ground_content = false,
          .node_box = std::move(shape)};
}

// `def.texture` is read here, so `def` must arrive with its texture intact; its node is moved out
// only in the last step.
void register_fence_node(Core& core, std::string_view name, FenceDef def, NodeBox shape, Names connects_to,
                         const std::string& image) {
  NodeDef defaults = slender_node(std::move(shape));
  defaults.tiles = Tiles{def.texture};
  defaults.inventory_image = image;
  defaults.wield_image = image;
  defaults.collision_box = barrier(core.settings);
  defaults.connects_to = std::move(connects_to);
  def.node.complete_with(defaults);
  // Set after the merge, so that a caller who gives groups of its own still gets this one. Other
  // fences find the node by it, through `connects_to`.
  def.node.groups.edit().set("fence", 1);
  core.register_node(name, std::move(def.node));
}

}  // namespace

// Gives 0.5, the top of the node, or 0.875 with the setting on.
double fence_collision_top(const Settings& settings) {
  constexpr double extra_height = 3.0 / 8;
  return 0.5 + (settings.get_bool("enable_fence_tall", false) ? extra_height : 0);
}

// The arms stop at the surface of the centre and do not overlap it: with a centre radius of 1/8,
// the left arm covers x from -0.5 to -1/8. Both parts start at the floor, but may differ in height
// and thickness.
NodeBox post_with_arms(Upright centre, Upright arm) {
  return {.type = NodeBoxType::connected,
          .fixed = Box{-centre.radius, -0.5, -centre.radius, centre.radius, centre.top, centre.radius},
          .connect_front = Box{-arm.radius, -0.5, -0.5, arm.radius, arm.top, -centre.radius},
          .connect_left = Box{-0.5, -0.5, -arm.radius, -centre.radius, arm.top, arm.radius},
          .connect_back = Box{-arm.radius, -0.5, centre.radius, arm.radius, arm.top, 0.5},
          .connect_right = Box{centre.radius, -0.5, -arm.radius, 0.5, arm.top, arm.radius}};
}

std::string fence_image(std::string_view texture) { return cut_out(texture, "default_fence_overlay.png"); }
std::string fence_rail_image(std::string_view texture) { return cut_out(texture, "default_fence_rail_overlay.png"); }

void register_fence(Core& core, std::string_view name, FenceDef def) {
  const Names row = {def.material, "group:stick", def.material};
  register_recipe(core, name, 4, {row, row});

  // Made before `def` is moved from. The order in which arguments are evaluated is not fixed, so
  // building it inside the call could read a texture that is already gone.
  const std::string image = fence_image(def.texture);
  register_fence_node(core, name, std::move(def), with_rails(post_box, post),
                      {"group:fence", "group:wood", "group:tree", "group:wall"}, image);
}

void register_fence_rail(Core& core, std::string_view name, FenceDef def) {
  // Two full rows with a row of two blank names between them: four pieces of the material give 16
  // rails.
  const Names row = {def.material, def.material};
  register_recipe(core, name, 16, {row, Names(2), row});

  const Boxes joints = {Box{-rail, rail_bottom, -rail, rail, rail_top, rail},
                        Box{-rail, -rail_bottom, -rail, rail, -rail_top, rail}};
  const std::string image = fence_rail_image(def.texture);
  register_fence_node(core, name, std::move(def), with_rails(joints, rail), {"group:fence", "group:wall"}, image);
}

void register_mesepost(Core& core, std::string_view name, FenceDef def) {
  const Name crystal = "default:mese_crystal";
  register_recipe(core, name, 4, {{"", "default:glass", ""}, {crystal, crystal, crystal}, {"", def.material, ""}});

  const std::string lit = def.texture + "^default_mese_post_light_side.png^[makealpha:0,0,0";
  const std::string dark = def.texture + "^default_mese_post_light_side_dark.png^[makealpha:0,0,0";
  NodeDef defaults = slender_node(fixed_box(post_box));
  // The order is top, bottom, right, left, back, front, so the two x sides show the dark image and
  // the two z sides the lit one.
  defaults.tiles = Tiles{def.texture, def.texture, dark, dark, lit, lit};
  defaults.use_texture_alpha = "opaque";
  defaults.wield_image = lit;
  defaults.light_source = LIGHT_MAX;
  defaults.groups = Groups{{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}};
  defaults.sounds = node_sound_wood_defaults();
  // Whatever the caller has set in `def.node` wins over these defaults, the light and the groups
  // included.
  def.node.complete_with(defaults);
  core.register_node(name, std::move(def.node));
}

}  // namespace keldra::default_
