#pragma once

#include <map>

#include "builtin/game/core.h"

namespace keldra::screwdriver {

inline constexpr RotateMode ROTATE_FACE = RotateMode::face;
inline constexpr RotateMode ROTATE_AXIS = RotateMode::axis;

// Ready-made values for a node's `on_rotate`
inline Verdict disallow() { return false; }
/// Lets the node turn about its own axis only.
inline Verdict rotate_simple(Vector /*pos*/, Node /*node*/, WorldObject /*user*/, RotateMode mode) {
  return mode == ROTATE_FACE ? Verdict() : false;
}

/// The tool that turns a node in its place.
class Screwdriver : Pinned {
 public:
  static constexpr int default_uses = 200;

  explicit Screwdriver(Core& core);

  /// For each kind of `param2` that can be turned: its next value.
  std::map<ParamType2, Callback<int(Vector pos, Node node, RotateMode mode)>> rotate;

  /// Turns the pointed node, if that agrees, and wears the tool. Nothing when no node is pointed at,
  /// or a protected one.
  StackResult handler(ItemStack& stack, WorldObject user, const PointedThing& pointed, RotateMode mode,
                      int uses = default_uses);

 private:
  /// False when the node refuses, or cannot be turned.
  bool turn(Vector pos, WorldObject user, RotateMode mode);

  Core& core_;
};

}  // namespace keldra::screwdriver
