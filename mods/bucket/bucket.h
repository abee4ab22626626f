#pragma once

#include <unordered_map>

#include "builtin/game/core.h"
#include "mods/dungeon_loot/dungeon_loot.h"

namespace keldra::bucket {

struct Liquid {
  Name source{};
  Name flowing{};
  /// The filled bucket; empty when no bucket can take the liquid.
  Name itemname{};
  /// A source that is taken stays while another of its kind is next to it.
  bool force_renew = false;
};

/// How a filled bucket looks.
struct FilledBucket {
  std::string description{};
  std::string inventory_image{};
  Groups groups{};
};

/// Carries liquid sources from one place to another.
class Bucket : Pinned {
 public:
  Bucket(Core& core, dungeon_loot::DungeonLoot* loot);

  /// Under the names of both the source and the flowing node.
  std::unordered_map<Name, Liquid> liquids;

  void register_liquid(const Liquid& liquid, const FilledBucket& bucket = {});

 private:
  StackResult pour(Name source, ItemStack& stack, WorldObject user, const PointedThing& pointed);
  StackResult use_empty(ItemStack& stack, WorldObject user, const PointedThing& pointed);
  StackResult scoop(const Liquid& liquid, ItemStack& stack, WorldObject user, Vector pos);
  bool check_protection(Vector pos, WorldObject user, std::string_view verb, Name liquid);

  Core& core_;
};

}  // namespace keldra::bucket
