#pragma once

#include <string>
#include <string_view>

#include "builtin/game/core.h"

// Builders that register a node and its recipe.
namespace keldra::default_ {

struct FenceDef {
  std::string texture{};
  /// The ingredient of the recipe.
  Name material{};
  /// The builder fills in only the fields that this does not hold.
  NodeDef node{};
};

/// A post that joins fences, planks, trunks and walls with two rails.
void register_fence(Core& core, std::string_view name, FenceDef def);
/// Two rails without a post, which join fences and walls.
void register_fence_rail(Core& core, std::string_view name, FenceDef def);
/// A thin post that glows.
void register_mesepost(Core& core, std::string_view name, FenceDef def);

/// How high fences, gates and walls stop a player: too high to jump, with "enable_fence_tall".
double fence_collision_top(const Settings& settings);

/// Something that stands on the node's floor, from the node's centre.
struct Upright {
  /// Half its thickness.
  double radius = 0;
  double top = 0;
};

/// A post in the middle of the node, with an arm to each side on which it connects.
NodeBox post_with_arms(Upright centre, Upright arm);

/// The inventory image of a fence, and of a rail, cut out of `texture`.
std::string fence_image(std::string_view texture);
std::string fence_rail_image(std::string_view texture);

}  // namespace keldra::default_
