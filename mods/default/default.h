#pragma once

#include "builtin/game/core.h"
#include "mods/default/functions/action_log.h"
#include "mods/default/functions/dig_up.h"
#include "mods/default/hooks.h"
#include "mods/default/texts.h"

namespace keldra::default_ {

/// The brightest light of the base game's nodes.
inline constexpr int LIGHT_MAX = 14;

/// The core of the base game: its nodes, tools and recipes, and what the other mods build on.
class Default : Pinned, public ActionLog, public ColumnDigger, public DefaultHooks {
 public:
  explicit Default(Core& core);

  static constexpr Translator get_translator = S;
};

}  // namespace keldra::default_
