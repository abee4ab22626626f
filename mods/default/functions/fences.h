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

/// The inventory image of a fence, and of a rail, cut out of `texture`.
std::string fence_image(std::string_view texture);
std::string fence_rail_image(std::string_view texture);

}  // namespace keldra::default_
