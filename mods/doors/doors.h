#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "builtin/game/core.h"
#include "mods/default/functions/ownership.h"
#include "mods/doors/defs.h"

namespace keldra::doors {

inline constexpr Translator S = get_translator("doors");

class Doors;

/// The door or trapdoor at a position. Each call reads the world anew, and answers false when the
/// node has gone. Without a player, no lock stands in the way.
class DoorObject {
 public:
  Vector pos;

  /// True when it is open.
  bool state() const;
  // Each is true when it has moved.
  bool open(WorldObject player = {}) const { return !state() && toggle(player); }
  bool close(WorldObject player = {}) const { return state() && toggle(player); }
  bool toggle(WorldObject player = {}) const;

 private:
  friend class Doors;

  DoorObject(Doors& doors, Vector pos, bool is_trapdoor) : pos(pos), doors_(&doors), is_trapdoor_(is_trapdoor) {}

  Doors* doors_;
  bool is_trapdoor_;
};

/// Doors, trapdoors and fence gates. A name without a colon gets the prefix "doors:".
class Doors : Pinned {
 public:
  explicit Doors(Core& core);

  /// The names of all their nodes, open and closed.
  std::set<Name> registered_doors;
  std::set<Name> registered_trapdoors;

  /// Nothing unless a trapdoor or the lower half of a door is there.
  std::optional<DoorObject> get(Vector pos);

  // Each is false when it is refused. `node` is read when it is not given, and an action without a
  // `clicker` needs no right.
  bool door_toggle(Vector pos, std::optional<Node> node = {}, WorldObject clicker = {});
  bool trapdoor_toggle(Vector pos, std::optional<Node> node = {}, WorldObject clicker = {});

  /// The item NAME, the nodes NAME_a to NAME_d, the recipe, and the conversion of older doors.
  void register_(std::string_view name, DoorDef def);
  /// The older form of `register_`.
  void register_door(std::string_view name, DoorDef def);
  /// The nodes NAME and NAME_open, which must have the calling mod's prefix.
  void register_trapdoor(std::string_view name, TrapdoorDef def);
  /// The nodes NAME_closed and NAME_open, and the recipe. `name` is a full one.
  void register_fencegate(std::string_view name, const FenceGateDef& def);

 private:
  friend class DoorObject;

  /// What doors and trapdoors share: `fittings`, the defaults, and the callbacks of a lock.
  void fit_out(NodeDef& node, const Fittings& fittings, const default_::LockTexts& texts);

  Core& core_;
  double gate_collision_top_;
};

}  // namespace keldra::doors
