#pragma once

#include <string_view>

#include "engine/entity.h"
#include "engine/object.h"

namespace keldra {

enum class ClearObjectsMode { quick, full };

/// The players and entities of the world.
class Objects : public Interface {
 public:
  /// Runs `on_activate` before it returns. Nobody at an unloaded position or for an unknown name.
  virtual WorldObject add_entity(Vector pos, Name name, std::string_view staticdata = {}) = 0;
  /// Makes a dropped item. Nobody for an empty stack, or when none could be added.
  virtual WorldObject add_item(Vector pos, const ItemStack& stack) = 0;

  /// Includes the asker, and costs in proportion to what is near.
  virtual WorldObjects get_objects_inside_radius(Vector centre, double radius) const = 0;
  virtual void clear_objects(ClearObjectsMode mode) = 0;

  /// Nobody for a player who is not online.
  virtual WorldObject get_player_by_name(std::string_view name) const = 0;
  /// In the order of joining: with a player during the join callbacks, without one during the leave
  /// callbacks. The list is good until the current event ends, and stays as it is meanwhile.
  virtual const WorldObjects& get_connected_players() const = 0;
};

}  // namespace keldra
