#pragma once

#include "builtin/game/core.h"
#include "builtin/game/position_file.h"

namespace keldra::beds {

/// Where each player last lay down, kept in the world file "beds_spawns".
class Spawns : Pinned {
 public:
  explicit Spawns(Core& core);

  PlayerPositions spawn;

  /// Adds the file's entries to `spawn`; an older "beds_player_spawns" is converted instead.
  void read_spawns();
  void save_spawns();
  /// Forgets the positions that lie in the node at `pos`.
  void remove_spawns_at(Vector pos);

 private:
  void retire_older_file();

  Log& log_;
  std::filesystem::path file_;
  std::filesystem::path older_file_;
  /// The older file has been read, and stays until its entries are safe in the current one.
  bool converting_ = false;
};

}  // namespace keldra::beds
