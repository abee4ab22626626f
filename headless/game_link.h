#pragma once

#include <exception>
#include <type_traits>

#include "engine/game.h"
#include "headless/observer.h"
#include "runtime/error.h"

namespace keldra::headless {

/// The boundary to the game: its entry points, and the net that catches its errors.
class GameLink : Pinned {
 public:
  GameLink(ModContext& mods, Observer& observer) : mods_(mods), observer_(observer) {}

  void attach(GameEntryPoints* game) { game_ = game; }

  GameEntryPoints* operator->() const {
    if (!game_) fail("The game has not started yet");
    return game_;
  }

  /// Runs one event. An error ends it, is reported under the last-run mod, and gives false.
  template <class F>
  bool guard(F&& event) const {
    const Name outer = mods_.get_last_run_mod();
    bool completed = true;
    try {
      event();
    } catch (const std::exception& error) {
      observer_.on_mod_error(mods_.get_last_run_mod(), error.what());
      completed = false;
    }
    mods_.set_last_run_mod(outer);
    return completed;
  }

  /// Calls code of `mod`, which stays the last-run mod only if it raises an error.
  template <class F, class... Args>
  auto call(Name mod, const F& function, Args&&... args) const {
    const Name outer = mods_.get_last_run_mod();
    mods_.set_last_run_mod(mod);
    if constexpr (std::is_void_v<decltype(function(args...))>) {
      function(args...);
      mods_.set_last_run_mod(outer);
    } else {
      auto result = function(args...);
      mods_.set_last_run_mod(outer);
      return result;
    }
  }

  /// Calls a callback of a definition. Without definition or callback the answer is false or nothing.
  template <class R, class... Parameters, class... Args>
  R call(const ItemDef* def, CallbackField<R(Parameters...)> ItemDef::* callback, Args&&... args) const {
    if (!def || !(def->*callback)) return R();
    return call(*def->mod_origin, def->*callback, args...);
  }

 private:
  ModContext& mods_;
  Observer& observer_;
  GameEntryPoints* game_ = nullptr;
};

}  // namespace keldra::headless
