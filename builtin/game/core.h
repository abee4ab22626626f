#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "builtin/common/after.h"
#include "builtin/common/chatcommands.h"
#include "builtin/common/environment.h"
#include "builtin/common/misc_helpers.h"
#include "builtin/common/mod_storage.h"
#include "builtin/game/async.h"
#include "builtin/game/auth.h"
#include "builtin/game/chat/help_forms.h"
#include "builtin/game/constants.h"
#include "builtin/game/deprecated.h"
#include "builtin/game/detached_inventory.h"
#include "builtin/game/forceloading.h"
#include "builtin/game/hooks.h"
#include "builtin/game/http.h"
#include "builtin/game/privileges.h"
#include "builtin/game/register/action_registry.h"
#include "builtin/game/register/callbacks.h"
#include "builtin/game/register/item_registry.h"
#include "builtin/game/register/mapgen_mirrors.h"
#include "engine/game.h"
#include "runtime/error.h"

namespace keldra {

class Profiler;
class Statbars;
struct DugNode;

/// The game environment: the framework's own state, put together from small classes, and the
/// engine's families as members. Constructing it runs the server's start-up; the mods load afterwards.
class Core : public Environment,
             public ItemRegistry,
             public ActionRegistry,
             public MapgenMirrors,
             public GameCallbacks,
             public GameHooks,
             public Timers,
             public ModStorageAccess,
             public PrivilegeRegistry,
             public Authentication,
             public ChatCommandRegistry<ChatCommandDef>,
             public DetachedInventories,
             public Forceloading,
             public AsyncJobs,
             public HelpForms {
 public:
  explicit Core(const GameEngine& engine);
  ~Core() override;

  Map& map;
  Objects& objects;
  Crafting& crafting;
  Mapgen& mapgen;
  Effects& effects;
  Server& server;
  Codecs& codecs;

  /// Null unless the setting "profiler.load" is true.
  std::unique_ptr<Profiler> profiler;
  /// For the engine's handling of media that is added at run time, by token.
  std::map<int, Callback<void(std::string_view player_name)>> dynamic_media_callbacks;

  /// What each player's next punch of a node is to look up.
  TextMap<Callback<void(Vector pos, Node node, WorldObject puncher)>> rollback_punch_callbacks;
  /// Where the next dig leaves its dig callbacks, for its caller to run; null runs them. Set by
  /// `dig_holding_callbacks`.
  std::vector<DugNode>* held_dig_callbacks = nullptr;

  // Older names
  EnvProxy env{*this};
  const TextMap<std::shared_ptr<ChatCommandDef>>& chatcommands = registered_chatcommands;

  /// 1 for the first name asked, 2 for the next new one, and so on.
  int raillike_group(std::string_view name);

  /// Replaces the "health" or "breath" bar; false for another name or an element that is no "statbar".
  bool hud_replace_builtin(std::string_view hud_name, HudElement definition);

  /// Nothing unless a mod is loading that the operator trusts with HTTP.
  std::optional<HttpApi> request_http_api();

  /// To be attached to the engine.
  GameEntryPoints& entry_points() { return *entry_points_; }

 private:
  Http& http_;
  TextMap<int> raillike_ids_;
  std::unique_ptr<Statbars> statbars_;
  std::unique_ptr<GameEntryPoints> entry_points_;
};

}  // namespace keldra
