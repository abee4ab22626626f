#pragma once

#include <unordered_map>

#include "builtin/game/core.h"
#include "mods/tnt/drops.h"
#include "mods/tnt/tnt_def.h"

namespace keldra::tnt {

/// Stands at the centre of an explosion until its charges are counted.
inline const Name boom_node = "tnt:boom";

/// How one kind of node takes a blast.
struct BlastTraits {
  bool flammable = false;
  Callback<ItemList(Vector pos, double intensity)> on_blast{};
};

using BlastTraitsByNode = std::unordered_map<Name, BlastTraits>;

/// What one explosion does to the map, in two bulk reads and writes.
class Blast {
 public:
  Blast(Core& core, const BlastTraitsByNode& traits, const TntDef& def, Vector pos, std::string owner);

  /// Takes the base game's TNT within two nodes out of the map, and the exploding block at the
  /// centre, and counts the charges.
  int merge_charges();
  /// Blows a ragged ball out of the map.
  void destroy(int radius, Drops& drops);

 private:
  struct Survivor {
    Vector pos;
    const BlastTraits* traits;
  };

  bool is_spared(Vector pos) const { return !def_.ignore_protection && core_.is_protected(pos, owner_); }
  bool is_own_block(Name name) const { return name == def_.name || name == concat(def_.name, "_burning"); }
  void carve(int radius, Drops& drops);
  void destroy_cell(Vector pos, Node& node, Drops& drops);
  void let_nodes_fall(int radius);

  Core& core_;
  const BlastTraitsByNode& traits_;
  const TntDef& def_;
  Vector centre_;
  std::string owner_;
  // Callbacks wait until the map shows the hole.
  std::vector<Survivor> survivors_;
  std::vector<Vector> new_flames_;
};

}  // namespace keldra::tnt
