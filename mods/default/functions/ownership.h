#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game/core.h"

// Nodes that have an "owner" in their metadata, and the keys to them.
namespace keldra::default_ {

/// Whether `player` may open, change or dig the node: as its owner, when it has none, with the
/// privilege "protection_bypass", or with its key in hand.
bool can_interact_with_node(Core& core, WorldObject player, Vector pos);

/// Whether `key`, of the current or the older form, has the secret of the lock at `pos`. An empty
/// secret never fits.
bool key_fits(Core& core, const ItemStack& key, Vector pos);

/// How a lock speaks of itself to the holder of a skeleton key.
struct LockTexts {
  /// The chat line for anybody but the owner.
  std::string refusal{};
  /// Such as "a locked chest".
  std::string phrase{};
};

/// The `on_skeleton_key_use` of an owned node. The secret is set by the first key and never changes,
/// so that every key stays good.
std::optional<LockInfo> cut_key(Core& core, Vector pos, WorldObject player, std::string_view newsecret,
                                const LockTexts& texts);

}  // namespace keldra::default_
