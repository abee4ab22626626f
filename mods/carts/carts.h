#pragma once

#include <unordered_map>

#include "builtin/game/core.h"
#include "mods/dungeon_loot/dungeon_loot.h"
#include "mods/player_api/player_api.h"

namespace keldra::carts {

inline constexpr Translator S = get_translator("carts");

class Cart;

/// What one kind of rail does to a cart.
struct RailParams {
  /// Positive drives and negative brakes; 0 lets the cart roll.
  double acceleration = 0;
  /// Runs whenever a cart on this rail has chosen its way.
  Callback<void(Cart& cart, double dtime)> on_step{};
};

/// Rails, and the carts that run on them.
class Carts : Pinned {
 public:
  Carts(Core& core, player_api::PlayerApi& players, dungeon_loot::DungeonLoot* loot);

  static constexpr Translator get_translator = S;
  const std::filesystem::path modpath;

  std::unordered_map<Name, RailParams> railparams;
  double speed_max = 7;
  /// Above this speed the driver cannot push from inside; -1 forbids that altogether.
  double punch_speed_max = 5;
  /// How many nodes the correction of a cart's path walks in one step.
  int path_distance_max = 3;

  /// `def_overwrite` goes over the common fields of rails.
  void register_rail(std::string_view name, NodeDef def_overwrite, std::optional<RailParams> params = {});
  Groups get_rail_groups(const Groups& additional_groups = {}) const;

  /// Puts the player into `cart`, or takes them out when that is nobody.
  void manage_attachment(WorldObject player, WorldObject cart);

 private:
  void register_base_rails();
  void register_cart();

  Core& core_;
  player_api::PlayerApi& players_;
};

}  // namespace keldra::carts
