/*
 * Builds the game environment and runs the framework's start-up in a fixed order. The bases and
 * references are bound to the engine first; then the constructor body registers the built-in
 * items, timers and callbacks that mods will later add to. A few members that need the complete
 * types of privately held objects are defined here as well.
 */
#include "builtin/game/core.h"

#include "builtin/game/chat/chat.h"
#include "builtin/game/entry_points.h"
#include "builtin/game/falling/falling.h"
#include "builtin/game/item/item.h"
#include "builtin/game/item_entity.h"
#include "builtin/game/knockback.h"
#include "builtin/game/misc.h"
#include "builtin/game/register/builtin_items.h"
#include "builtin/game/statbars.h"
#include "builtin/game/static_spawn.h"
#include "builtin/profiler/profiler.h"

namespace keldra {

Core::Core(const GameEngine& engine)
    : Environment(engine.host),
      ItemRegistry(engine),
      ActionRegistry(engine.host.mods),
      MapgenMirrors(engine.mapgen_registration, engine.mapgen),
      GameCallbacks(engine.host.mods),
      Timers(engine.host.mods),
      ModStorageAccess(engine.host.mods, engine.mod_storages),
      Authentication(engine.host.mods),
      ChatCommandRegistry(engine.host),
      DetachedInventories(engine.host.mods, engine.framework),
      Forceloading(engine.framework),
      AsyncJobs(engine.host.mods, engine.workers),
      HelpForms(this),
      map(engine.map),
      objects(engine.objects),
      crafting(engine.crafting),
      mapgen(engine.mapgen),
      effects(engine.effects),
      server(engine.server),
      codecs(engine.codecs),
      http_(engine.http),
      entry_points_(make_entry_points(*this)) {
  // The order shows in the callback lists, where the framework's entries stand ahead of every mod's.
  load_item_behaviour(*this);
  register_builtin_items(*this);
  if (settings.get_bool("profiler.load", false)) profiler = std::make_unique<Profiler>();
  register_globalstep([this](double dtime) { run_timers(dtime); });
  load_item_entity(*this);
  load_misc(*this);
  load_privileges(*this);
  load_auth(*this, engine.auth);
  load_chat(*this);
  load_help_forms();
  load_static_spawn(*this);
  load_falling(*this);
  // `hud_replace_builtin` follows this pointer without a check, so it must not be called before
  // this step.
  statbars_ = std::make_unique<Statbars>(*this);
  load_knockback(*this);
}

// Defined here because the header only declares Profiler and Statbars, and the owning pointers
// need the complete types to delete them.
Core::~Core() = default;

int Core::raillike_group(std::string_view name) {
  // The size is read before the insertion, so the first name gets 1 and the second 2. A known name
  // keeps its number, since `try_emplace` leaves an existing entry alone.
  return raillike_ids_.try_emplace(std::string(name), static_cast<int>(raillike_ids_.size()) + 1).first->second;
}

bool Core::hud_replace_builtin(std::string_view hud_name, HudElement definition) {
  return statbars_->replace(hud_name, std::move(definition));
}

std::optional<HttpApi> Core::request_http_api() {
  const auto mod = mods.get_current_modname();
  if (!mod || !http_.allows(*mod)) return std::nullopt;
  return HttpApi(http_, *this);
}

}  // namespace keldra
