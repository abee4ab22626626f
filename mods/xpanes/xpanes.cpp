/*
 * Keeps thin panes in the shape that their surroundings call for. register_pane creates a flat and
 * a connected node per material and files both names in one map. Placing or digging a node, or the
 * loading modifier, leads to update_pane, which looks at the four horizontal neighbours and swaps
 * the node to the fitting form. Both forms are in the group "pane", so a swap does not change what
 * the neighbours see, and one pass around a position is enough.
 */
#include "mods/xpanes/xpanes.h"

#include "builtin/game/item_s.h"
#include "mods/default/functions/fences.h"
#include "mods/xpanes/content.h"

namespace keldra::xpanes {
namespace {

const Name pane_group = "pane";

constexpr int sides = 4;
// Numbered names from 1 to this, such as "xpanes:pane_7", become aliases of the flat form.
constexpr int older_shapes = 15;
constexpr double half_thickness = 1.0 / 32;

/// What the two forms share.
NodeDef pane_node(const PaneDef& def, Name flat) {
  return {
      .description = def.description,
      .drawtype = DrawType::nodebox,
      .use_texture_alpha = def.use_texture_alpha ? "blend" : "clip",
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .is_ground_content = false,
      .groups = def.groups.with({{pane_group, 1}}),
      .drop = flat,
      .sounds = def.sounds,
  };
}

NodeDef flat_node(NodeDef node, const PaneDef& def) {
  const auto& [face, edge] = def.textures;
  // The order is top, bottom, right, left, back, front. The sheet is thin along z, so the last two
  // tiles are its broad faces.
  node.tiles = {edge, edge, edge, edge, face, face};
  node.inventory_image = def.inventory_image;
  node.wield_image = def.wield_image;
  node.paramtype2 = ParamType2::facedir;
  node.node_box = fixed_box({-0.5, -0.5, -half_thickness, 0.5, 0.5, half_thickness});
  node.connect_sides = {"left", "right"};
  return node;
}

NodeDef connected_node(NodeDef node, const PaneDef& def) {
  constexpr default_::Upright sheet{.radius = half_thickness, .top = 0.5};
  const auto& [face, edge] = def.textures;
  // The last tile is used for the remaining sides as well, so all four upright sides show the
  // face.
  node.tiles = {edge, edge, face};
  node.node_box = default_::post_with_arms(sheet, sheet);
  node.connects_to = {"group:pane", "group:stone", "group:glass", "group:wood", "group:tree"};
  node.groups.edit().set("not_in_creative_inventory", 1);
  return node;
}

Vector beside(Vector pos, int side) { return pos + *facedir_to_dir(side); }

}  // namespace

Xpanes::Xpanes(Core& core, doors::Doors* doors) : core_(core) {
  const auto update_around = [this](Vector pos) {
    update_pane(pos);
    update_neighbours(pos);
  };
  core.register_on_placenode(update_around);
  // The dug position no longer holds the pane, so just its neighbours need another look.
  core.register_on_dignode([this](Vector pos) { update_neighbours(pos); });
  core.register_lbm({.name = "xpanes:gen2", .nodenames = {"group:pane"}, .action = update_around});

  register_panes(*this);
  if (doors) register_bar_doors(core, *doors);
}

void Xpanes::register_pane(std::string_view name, const PaneDef& def) {
  const Forms forms{.flat = Name(concat("xpanes:", name, "_flat")), .connected = Name(concat("xpanes:", name))};
  for (int shape = 1; shape <= older_shapes; ++shape)
    core_.register_alias(concat(forms.connected, "_", shape), forms.flat);

  const NodeDef shared = pane_node(def, forms.flat);
  core_.register_node(concat(":", forms.flat), flat_node(shared, def));
  core_.register_node(concat(":", forms.connected), connected_node(shared, def));
  core_.crafting.register_craft(ShapedRecipe{.output = {forms.flat, 16}, .recipe = def.recipe});
  // Filed under both names because update_pane may start from either form and needs the other.
  forms_.set(forms.flat, forms);
  forms_.set(forms.connected, forms);
}

bool Xpanes::is_pane(Name name) const { return core_.get_item_group(name, pane_group) > 0; }

void Xpanes::update_neighbours(Vector pos) {
  for (int side = 0; side < sides; ++side) update_pane(beside(pos, side));
}

void Xpanes::update_pane(Vector pos) {
  const Node node = core_.map.get_node(pos);
  if (!is_pane(node.name)) return;
  const Forms forms = forms_.get(node.name);
  const NodeDef* connected = core_.registered_nodes[forms.connected];
  if (!connected) return;

  // A flat pane is turned a quarter from the side that it runs to.
  Node target{.name = forms.flat, .param2 = node.param2};
  std::array<bool, 2> joins_along{};
  for (int side = 0; side < sides; ++side) {
    const Vector neighbour = beside(pos, side);
    // The one-node area is a way to match the neighbour against the group names in connects_to.
    if (is_pane(core_.map.get_node(neighbour).name) ||
        !core_.map.find_nodes_in_area({neighbour, neighbour}, connected->connects_to).empty()) {
      // Opposite sides share a remainder: 0 and 2 are one axis, 1 and 3 the other. With neighbours
      // on both ends the later side sets the turn, so sides 1 and 3 end with (3 + 1) % 4 = 0. With
      // no neighbour the pane keeps its rotation.
      joins_along[side % 2] = true;
      target.param2 = (side + 1) % sides;
    }
  }
  if (joins_along[0] && joins_along[1]) target = {.name = forms.connected};
  // Writes to the map only when the form or the rotation differs.
  if (target.name != node.name || target.param2 != node.param2) core_.map.swap_node(pos, target);
}

}  // namespace keldra::xpanes
