#pragma once

#include "builtin/game/core.h"

// Small creatures that are nodes: a visible one and a hidden twin, between which a timer changes
// with the light.
namespace keldra::default_ {

struct CreatureDef {
  Name visible{};
  Name hidden{};
  /// The item image is STEM.png, and the tile STEM_animated.png.
  std::string texture_stem{};
  /// Seconds for one round of the tile's frames.
  double animation_length = 1;
  bool (*is_shown_at)(int light) = nullptr;
  /// The further fields of each node.
  NodeDef visible_fields{};
  NodeDef hidden_fields{};
};

void register_creature(Core& core, const CreatureDef& creature);

/// Puts a creature there, which soon looks at the light.
void release_creature(Core& core, Vector pos, Name creature);

/// Registers a simple decoration of creatures, and sees to it that their timers are started.
void register_creature_decoration(Core& core, DecorationDef def);

}  // namespace keldra::default_
