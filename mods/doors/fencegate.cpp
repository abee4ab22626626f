/*
 * Registers a fence gate as a closed and an open node that point at each other. Each node carries
 * a `Swing` with its partner's name and the sound of the change, so a right click looks up the
 * clicked node's record, swaps in the partner and plays the sound. The node name is the whole
 * state, and nothing is written to the metadata.
 */
#include "mods/default/functions/sounds.h"
#include "mods/doors/doors.h"

namespace keldra::doors {
namespace {

/// What a right click does to one node of a gate.
struct Swing {
  Name _gate{};
  std::string _gate_sound{};

  KELDRA_RECORD(_gate, _gate_sound)
};

void swing(Core& core, Vector pos, Node node) {
  const NodeDef* def = core.registered_nodes[node.name];
  const Swing* gate = def ? def->extras.find<Swing>() : nullptr;
  // An unknown node or one without a `Swing` is left as it is.
  if (!gate) return;
  // Passing `param2` on keeps the gate in line with its fence.
  core.map.swap_node(pos, {.name = gate->_gate, .param2 = node.param2});
  core.effects.sound_play(gate->_gate_sound, {.pos = pos, .gain = 0.15, .max_hear_distance = 8});
}

/// What the two nodes share.
NodeDef gate_node(Core& core, const FenceGateDef& def, Name closed) {
  // Both nodes drop the closed one, so a gate that is dug while open still yields the item that
  // can be crafted and placed.
  return {
      .description = def.description,
      .drawtype = DrawType::mesh,
      .tiles = {culled(def.texture)},
      .paramtype = ParamType::light,
      .paramtype2 = ParamType2::facedir,
      .sunlight_propagates = true,
      .is_ground_content = false,
      .selection_box = fixed_box({-0.5, -0.5, -0.25, 0.5, 0.5, 0.25}),
      .connect_sides = {"left", "right"},
      .groups = def.groups.with({{"fence", 1}}),
      .drop = closed,
      .sounds = def.sounds.value_or(default_::node_sound_wood_defaults()),
      .on_rightclick =
          [&core](Vector pos, Node node, WorldObject, ItemStack& stack) {
            swing(core, pos, node);
            return stack;
          },
  };
}

}  // namespace

void Doors::register_fencegate(std::string_view name, const FenceGateDef& def) {
  const Name closed(concat(name, "_closed"));
  const Name opened(concat(name, "_open"));
  const double top = gate_collision_top_;
  // One definition serves both nodes in turn: the closed one is registered before the fields that
  // differ are overwritten for the open one.
  NodeDef node = gate_node(core_, def, closed);

  node.mesh = "doors_fencegate_closed.obj";
  node.collision_box = fixed_box({-0.5, -0.5, -1.0 / 8, 0.5, top, 1.0 / 8});
  node.extras.set(Swing{._gate = opened, ._gate_sound = "doors_fencegate_open"});
  core_.register_node(concat(":", closed), node);

  // The open gate keeps a post 1/8 wide at one edge and a wing swung towards negative z, which
  // leaves the width from -3/8 to 0.5 free to walk through.
  const Box post{-0.5, -0.5, -1.0 / 8, -3.0 / 8, top, 1.0 / 8};
  const Box wing{-0.5, -3.0 / 8, -0.5, -3.0 / 8, 3.0 / 8, 0};
  node.mesh = "doors_fencegate_open.obj";
  node.collision_box = fixed_boxes({post, wing});
  // Set after the closed node's registration, so that players still find that one in the creative
  // inventory.
  node.groups.edit().set("not_in_creative_inventory", 1);
  node.extras.set(Swing{._gate = closed, ._gate_sound = "doors_fencegate_close"});
  core_.register_node(concat(":", opened), node);

  // Two equal rows take four sticks and two pieces of the material.
  const Names row{"group:stick", def.material, "group:stick"};
  core_.crafting.register_craft(ShapedRecipe{.output = closed, .recipe = {row, row}});
}

}  // namespace keldra::doors
