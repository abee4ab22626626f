#pragma once

#include <memory>

#include "builtin/game/core.h"
#include "mods/default/functions/action_log.h"
#include "mods/default/functions/dig_up.h"
#include "mods/default/hooks.h"
#include "mods/default/texts.h"

namespace keldra::player_api {
class PlayerApi;
}

namespace keldra::default_ {

class Chests;
class OlderPlayerApi;

/// The brightest light of the base game's nodes.
inline constexpr int LIGHT_MAX = 14;

/// The core of the base game: its nodes, tools and recipes, and what the other mods build on.
class Default : Pinned, public ActionLog, public ColumnDigger, public DefaultHooks {
 public:
  Default(Core& core, player_api::PlayerApi* players);
  ~Default();

  static constexpr Translator get_translator = S;

  /// See chests/chests.h.
  std::unique_ptr<Chests> chest;
  /// Null without the mod `player_api`; see legacy.h.
  std::unique_ptr<OlderPlayerApi> older_player_api;
};

}  // namespace keldra::default_
