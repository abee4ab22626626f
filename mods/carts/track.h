#pragma once

#include <optional>

#include "builtin/game/core.h"

// A direction has components of -1, 0 or 1, and runs along x or along z; its y is that of a slope.
namespace keldra::carts {

/// Which key chose the way at the last rail. Only `none` lets a cart turn back.
enum class Switch { none, forwards_only, left, right };

/// Where a cart goes from a rail; the direction is zero when there is no way.
struct Way {
  Vector dir{};
  Switch chosen = Switch::none;
};

/// A place on the rails, and the direction there.
struct Course {
  Vector pos{};
  Vector dir{};
};

constexpr double get_sign(double z) { return math::sign(z); }
Vector velocity_to_dir(Vector v);

/// The rails as one cart sees them.
class Track {
 public:
  /// With a `railtype`, only rails of that `connect_to_raillike` rating count. `keys` are the driver's.
  explicit Track(Core& core, std::optional<int> railtype = {}, std::optional<PlayerControl> keys = {})
      : core_(core), railtype_(railtype), keys_(keys) {}

  /// Also where the map is not loaded.
  bool is_rail(Vector pos) const;
  /// `dir` with the slope that leads to a rail: level, up if `check_up`, or down.
  std::optional<Vector> check_front_up_down(Vector pos, Vector dir, bool check_up) const;
  /// A side that a key chose at the last rail is not taken again.
  Way get_rail_direction(Vector pos, Vector dir, Switch old_switch = Switch::none) const;
  /// Follows the rails from `old` for at most `nodes` nodes. Nothing when they lead to `pos`; else
  /// where the cart belongs.
  std::optional<Course> pathfinder(Vector pos, Course old, int nodes, Switch old_switch) const;

 private:
  Core& core_;
  std::optional<int> railtype_;
  std::optional<PlayerControl> keys_;
};

/// The `connect_to_raillike` rating of the node at `pos`.
int railtype_at(const Core& core, Vector pos);

}  // namespace keldra::carts
