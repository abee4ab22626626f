/*
 * Defines the rails and records what each kind does to a cart. register_base_rails turns every
 * table row into a node definition with the groups of get_rail_groups, hands it to register_rail
 * and adds a recipe. register_rail fills in the common fields and files the parameters in
 * `railparams`, where a cart looks them up by node name.
 */
#include "mods/carts/carts.h"
#include "mods/default/functions/sounds.h"

namespace keldra::carts {
namespace {

struct RailRow {
  const char* name = "";
  const char* description = "";
  const char* texture_ending = "";
  double acceleration = 0;
  /// In the middle of the recipe.
  const char* core_item = "";
};

// The plain rail keeps an acceleration of 0, so Cart::roll uses friction there; 5 and -3 take the
// place of friction.
constexpr RailRow base_rails[] = {
    {.name = "carts:rail", .description = "Rail"},
    {.name = "carts:powerrail",
     .description = "Powered Rail",
     .texture_ending = "_pwr",
     .acceleration = 5,
     .core_item = "default:mese_crystal"},
    {.name = "carts:brakerail",
     .description = "Brake Rail",
     .texture_ending = "_brk",
     .acceleration = -3,
     .core_item = "default:coal_lump"},
};

// One recipe takes six ingots and two wood, plus the core item if the row has one.
constexpr int rails_per_recipe = 18;

}  // namespace

void Carts::register_rail(std::string_view name, NodeDef def_overwrite, std::optional<RailParams> params) {
  NodeDef def = std::move(def_overwrite);
  // The selection box runs from -0.5 to -0.4375, a plate one sixteenth of a node high.
  def.complete_with({
      .drawtype = DrawType::raillike,
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .walkable = false,
      .is_ground_content = false,
      .selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -0.5 + 1.0 / 16, 0.5}),
      .sounds = default_::node_sound_metal_defaults(),
  });
  // Without an image of its own, a rail shows its first tile, which for the base rails is the
  // straight piece. This also sets the wield image.
  if (!def.inventory_image.held() && !def.tiles->empty())
    def.inventory_image = def.wield_image = def.tiles->front().texture();

  // Keyed by the name the node is known by, without a leading ":", or no cart would find the rail's parameters.
  if (params) railparams[Name(name.substr(name.starts_with(':') ? 1 : 0))] = std::move(*params);
  // The name goes on unchanged, with a leading ":" if it has one, unlike the key above.
  core_.register_node(name, std::move(def));
}

Groups Carts::get_rail_groups(const Groups& additional_groups) const {
  // The shared connect_to_raillike rating is what Track::is_rail compares, so a cart with a known
  // rail type ignores rails of another rating.
  const Groups common{
      {"dig_immediate", 2}, {"attached_node", 1}, {"rail", 1}, {"connect_to_raillike", core_.raillike_group("rail")}};
  return common.with(additional_groups);
}

void Carts::register_base_rails() {
  const Name ingot = "default:steel_ingot";
  const Names sleeper = {ingot, "group:wood", ingot};
  for (const RailRow& row : base_rails) {
    NodeDef def{.description = S(row.description), .groups = get_rail_groups()};
    // The order matters: the raillike drawtype picks its tile by position. The powered rail's
    // second tile is carts_rail_curved_pwr.png.
    for (const char* shape : {"straight", "curved", "t_junction", "crossing"}) {
      def.tiles.edit().emplace_back(concat("carts_rail_", shape, row.texture_ending, ".png"));
    }
    register_rail(row.name, std::move(def), RailParams{.acceleration = row.acceleration});
    core_.crafting.register_craft(ShapedRecipe{.output = {row.name, rails_per_recipe},
                                               .recipe = {sleeper, {ingot, row.core_item, ingot}, sleeper}});
  }
  core_.register_alias("default:rail", "carts:rail");
}

}  // namespace keldra::carts
