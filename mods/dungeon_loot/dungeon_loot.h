#pragma once

#include <optional>
#include <vector>

#include "builtin/game/core.h"
#include "mods/dungeon_loot/rooms.h"

namespace keldra::dungeon_loot {

/// Both ends belong to it.
struct Range {
  int min = 0;
  int max = 0;
};

struct LootEntry {
  Name name{};
  /// From 0 to 1: how likely it is to yield anything, once it has been sampled for a chest.
  double chance = 0;
  /// One item when not given.
  std::optional<Range> count{};
  /// The heights of the chests that may hold it; any when not given.
  std::optional<Range> y{};
  /// Every type when empty.
  std::vector<DungeonType> types{};
};

/// Puts chests of random loot into generated dungeons and temples.
class DungeonLoot : Pinned {
 public:
  explicit DungeonLoot(Core& core);

  // Chests in a chunk, and entries sampled for a chest. Mods may change these at any time.
  int CHESTS_MIN = 0;
  int CHESTS_MAX = 2;
  int STACKS_PER_CHEST_MAX = 8;

  std::vector<LootEntry> registered_loot;

  void register_(LootEntry entry);
  void register_(std::initializer_list<LootEntry> entries);

  /// The entries that suit such a chest. The pointers are good until the next registration.
  std::vector<const LootEntry*> _internal_get_loot(double pos_y, DungeonType dungeontype) const;

  /// Gives chests to some of the rooms around `centres`, which are those of one chunk.
  void furnish_rooms(const std::vector<Vector>& centres);

 private:
  void populate_chest(Vector pos, Random random, DungeonType type);

  Core& core_;
};

}  // namespace keldra::dungeon_loot
