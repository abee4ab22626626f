#pragma once

#include "builtin/game/core.h"
#include "builtin/game/position_file.h"

namespace keldra::sethome {

/// One home for each player, kept in the player's metadata. A player who is not online has none and
/// can get none.
class Sethome : Pinned {
 public:
  explicit Sethome(Core& core);

  bool set(std::string_view name, Vector pos);
  std::optional<Vector> get(std::string_view name) const;
  /// Takes the player home.
  bool go(std::string_view name) const;

 private:
  void register_commands();
  void forget_legacy_home(std::string_view name);

  Core& core_;
  /// The older world file, whose entries serve until their players set a new home.
  std::filesystem::path legacy_file_;
  PlayerPositions legacy_homes_;
};

}  // namespace keldra::sethome
