/*
 * Turns the node that a player clicks by computing its next `param2`. Left and right click share
 * `handler`, which refuses protected nodes, lets `turn` do the work and wears the tool after a
 * success. `turn` first gets the proposed value from the `rotate` table, then asks the node, and
 * writes the value itself when the node gives no answer. The functions in the table only
 * calculate, so nothing in the map changes before the node has been asked.
 */
#include "mods/screwdriver/screwdriver.h"

#include <array>

#include "builtin/game/falling/attached.h"
#include "builtin/game/falling/falling.h"
#include "builtin/game/protection.h"

namespace keldra::screwdriver {
namespace {

constexpr Translator S = get_translator("screwdriver");
constexpr const char* tool_name = "screwdriver:screwdriver";

// The bits of `param2` above these hold a colour, which a turn keeps.
constexpr int facedir_span = 32;
constexpr int wallmounted_span = 8;

constexpr int axes = 6;
constexpr int turns_per_axis = 4;

// The next wall direction, by the present one
constexpr std::array<int, wallmounted_span> next_wall_by_face = {1, 0, 5, 4, 2, 3, 0, 0};
constexpr std::array<int, wallmounted_span> next_wall_by_axis = {3, 0, 5, 4, 2, 1, 0, 0};
constexpr int support_tests = 5;

// A value of 39 is colour 32 plus direction 7, which is axis 1, turn 3. Turning the face wraps the
// turn to 0 and gives 36; turning the axis gives axis 2, turn 0, which is 40.
int rotate_facedir(Vector /*pos*/, Node node, RotateMode mode) {
  const int facedir = floored_mod(node.param2, facedir_span);
  const int colour = node.param2 - facedir;
  const int axis = facedir / turns_per_axis;
  // Directions 24 to 31 would belong to axes 6 and 7, which do not exist, so they go back to
  // direction 0 with the colour kept.
  if (axis >= axes) return colour;
  if (mode == ROTATE_FACE) return colour + axis * turns_per_axis + (facedir + 1) % turns_per_axis;
  return colour + (axis + 1) % axes * turns_per_axis;
}

/// An attached node skips the directions in which it would have no support.
int rotate_wallmounted(const Core& core, Vector pos, Node node, RotateMode mode) {
  const auto& next = mode == ROTATE_FACE ? next_wall_by_face : next_wall_by_axis;
  const int present = floored_mod(node.param2, wallmounted_span);
  int wall = next[present];
  if (core.get_item_group(node.name, "attached_node") != 0) {
    // The axis table runs through all six directions, 0, 3, 4, 2, 5, 1 and back to 0. Five failed
    // tests therefore rule out the other five and end at the present direction.
    for (int test = 0; test < support_tests && !check_attached_node(core, pos, {node.name, wall}); ++test) {
      wall = next[wall];
    }
  }
  return node.param2 - present + wall;
}

/// As `on_rotate` answers: false refuses, true has turned the node, nothing leaves that to the tool.
Verdict ask_node(const NodeDef& def, Vector pos, Node node, WorldObject user, RotateMode mode, int new_param2) {
  if (def.on_rotate) return def.on_rotate(pos, node, user, mode, new_param2);
  // A node without its own callback may still refuse: one that this player may not dig may not be
  // turned either.
  if (def.on_rotate->forbidden() || (def.can_dig && !def.can_dig(pos, user))) return false;
  return std::nullopt;
}

}  // namespace

Screwdriver::Screwdriver(Core& core) : core_(core) {
  rotate[ParamType2::facedir] = rotate[ParamType2::colorfacedir] = rotate_facedir;
  rotate[ParamType2::wallmounted] = rotate[ParamType2::colorwallmounted] =
      std::bind_front(rotate_wallmounted, std::cref(core));

  const auto click = [this](RotateMode mode) {
    return [this, mode](ItemStack& stack, WorldObject user, const PointedThing& pointed) {
      // The result is dropped because the handler wears `stack` in place; the stack is returned
      // even when nothing was turned.
      handler(stack, user, pointed, mode);
      return stack;
    };
  };
  core.register_tool(tool_name,
                     {.description = S("Screwdriver") + "\n" + S("(left-click rotates face, right-click rotates axis)"),
                      .inventory_image = "screwdriver.png",
                      .groups = {{"tool", 1}},
                      .on_place = click(ROTATE_AXIS),
                      .on_use = click(ROTATE_FACE)});
  core.crafting.register_craft(ShapedRecipe{.output = tool_name, .recipe = {{"default:steel_ingot"}, {"group:stick"}}});
  for (const int number : {1, 2, 3, 4}) core.register_alias(concat(tool_name, number), tool_name);
}

StackResult Screwdriver::handler(ItemStack& stack, WorldObject user, const PointedThing& pointed, RotateMode mode,
                                 int uses) {
  const std::string name = user->get_player_name();
  if (!pointed.is_node() || refuse_if_protected(core_, pointed.under, name)) return std::nullopt;
  // `turn` stands first in the condition, so it runs for creative players too, who are only spared
  // the wear.
  if (turn(pointed.under, user, mode) && !core_.is_creative_enabled(name)) stack.add_wear_by_uses(uses);
  return stack;
}

bool Screwdriver::turn(Vector pos, WorldObject user, RotateMode mode) {
  Node node = core_.map.get_node(pos);
  const NodeDef* def = core_.registered_nodes[node.name];
  if (!def) return false;
  const auto* rotation = find_in(rotate, *def->paramtype2);
  // A node of a kind that the table lacks goes on if it has a callback, which then receives the
  // present `param2` as the proposed one.
  if (!rotation && !def->on_rotate) return false;

  const int new_param2 = rotation ? (*rotation)(pos, node, mode) : node.param2;
  // Tests whether there is an answer, not what it is: a refusal ends here as well as a turn the
  // node made itself.
  if (const Verdict answer = ask_node(*def, pos, node, user, mode, new_param2)) return *answer;
  if (new_param2 != node.param2) {
    node.param2 = new_param2;
    core_.map.swap_node(pos, node);
    // Comes after the swap, so that support is judged by the new direction.
    check_for_falling(core_, pos);
  }
  return true;
}

}  // namespace keldra::screwdriver
