/*
 * Registers gunpowder in a lying and a burning form and lets fire run along it. Lighting a piece
 * replaces it with the burning node, whose constructor starts a timer of one second. When that
 * ends, `pass_flame_on` calls `burn` on the neighbours and removes the piece, so a trail burns on
 * by about one node a second and can light TNT at its end.
 */
#include "mods/default/functions/sounds.h"
#include "mods/tnt/tnt.h"

namespace keldra::tnt {
namespace {

constexpr const char* burning_gunpowder = "tnt:gunpowder_burning";
// The order matters: a raillike node picks its tile by position, for straight, curve, junction and
// crossing in turn.
constexpr const char* shapes[] = {"straight", "curved", "t_junction", "crossing"};

/// What lying and burning gunpowder share.
NodeDef gunpowder_trail(Core& core) {
  // Both forms get the same raillike group, so a lying piece stays joined to a burning one. The
  // selection box is a sixteenth of a node high.
  return {
      .drawtype = DrawType::raillike,
      .inventory_image = "tnt_gunpowder_inventory.png",
      .wield_image = "tnt_gunpowder_inventory.png",
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .walkable = false,
      .is_ground_content = false,
      .selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -0.5 + 1.0 / 16, 0.5}),
      .groups = {{"dig_immediate", 2}, {"attached_node", 1}, {"connect_to_raillike", core.raillike_group("gunpowder")}},
      .sounds = default_::node_sound_leaves_defaults(),
  };
}

}  // namespace

void Tnt::register_gunpowder() {
  // Unlike a swap, `set_node` runs the constructor of the burning node, which starts its timer.
  const auto light = [this](Vector pos) { core_.map.set_node(pos, {burning_gunpowder}); };

  NodeDef lying = gunpowder_trail(core_);
  lying.description = S("Gun Powder");
  for (const char* shape : shapes) lying.tiles.edit().emplace_back(concat("tnt_gunpowder_", shape, ".png"));
  lying.groups.edit().set("flammable", 5);
  lying.on_punch = [this, light](Vector pos, Node, WorldObject puncher) {
    if (!wields_torch(puncher)) return;
    light(pos);
    base_.log_player_action(puncher, "ignites tnt:gunpowder at", pos);
  };
  // A blast looks for `on_blast` before it looks at the flammable group, so powder in its reach is
  // lit as a fuse and does not turn into an ordinary flame.
  lying.on_blast = light;
  lying.on_ignite = light;
  lying.on_burn = light;
  core_.register_node("tnt:gunpowder", std::move(lying));

  NodeDef burning = gunpowder_trail(core_);
  for (const char* shape : shapes) {
    burning.tiles.edit().emplace_back(TileDef{.name = concat("tnt_gunpowder_burning_", shape, "_animated.png"),
                                              .animation = TileAnimation{.length = 1}});
  }
  burning.light_source = 5;
  burning.groups.edit().set("not_in_creative_inventory", 1);
  burning.drop = "";
  burning.on_construct = [this](Vector pos) {
    core_.effects.sound_play("tnt_gunpowder_burning", {.pos = pos});
    core_.map.get_node_timer(pos).start(1);
  };
  burning.on_timer = [this](Vector pos) { pass_flame_on(pos); };
  burning.on_blast = [] {};
  core_.register_node(burning_gunpowder, std::move(burning));

  core_.crafting.register_craft(
      ShapelessRecipe{.output = "tnt:gunpowder 5", .recipe = {"default:coal_lump", "default:gravel"}});
}

/// A fuse goes sideways, also one node up or down, and leaves nothing behind.
void Tnt::pass_flame_on(Vector pos) {
  // Four sides at three heights make twelve positions, none of them straight above or below.
  // Burning powder has neither `on_ignite` nor the group "tnt", so `burn` leaves it alone and the
  // flame does not restart pieces already alight.
  for (const Vector side : {Vector{-1, 0, 0}, Vector{0, 0, -1}, Vector{0, 0, 1}, Vector{1, 0, 0}}) {
    for (const double rise : {-1, 0, 1}) burn((pos + side).above(rise));
  }
  core_.map.remove_node(pos);
}

}  // namespace keldra::tnt
