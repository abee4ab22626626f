#pragma once

#include "builtin/game/core.h"
#include "mods/default/default.h"
#include "mods/tnt/blast.h"
#include "mods/tnt/tnt_def.h"

namespace keldra::tnt {

/// Explosions, the blocks that cause them, and fuses of gunpowder.
class Tnt : Pinned {
 public:
  Tnt(Core& core, const default_::Default& base);

  /// Registers a block, when TNT is enabled, and its burning twin.
  void register_tnt(TntDef def);

  /// Explodes at `pos`, in the name of the node's "owner".
  void boom(Vector pos, const TntDef& def = {});

  /// Lights whatever is at `pos`; `nodename` saves reading it.
  void burn(Vector pos, std::optional<Name> nodename = {});

 private:
  NodeDef resting_block(const TntDef& def);
  NodeDef burning_block(const TntDef& def);
  void light_block(Vector pos, Name burning);
  void register_gunpowder();
  void pass_flame_on(Vector pos);
  void register_ignition();

  Core& core_;
  const default_::Default& base_;
  bool enabled_;
  /// The nodes as they stood when the mods had loaded.
  BlastTraitsByNode cid_data_;
};

inline bool wields_torch(WorldObject player) { return player->get_wielded_item().get_name() == "default:torch"; }

/// The name of a block's burning twin.
inline Name burning_name(std::string_view name) { return Name(concat(name, "_burning")); }

}  // namespace keldra::tnt
