#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "builtin/game/core.h"

namespace keldra {

/// The mods of the base game. Constructing it loads them in order; destroying it unloads them.
class BaseGame : Pinned {
 public:
  /// Leaves out the mods named in `without` and those that need them; "all" leaves out every mod.
  /// Fails for a name that is no mod's, and when a mod fails to load.
  BaseGame(Core& core, const Strings& without = {});
  ~BaseGame();

  Core& core;

  /// Constructs the mod that is loading from `core` and `args`, and publishes it under its name.
  template <class Mod, class... Args>
  void make(Args&&... args) {
    auto mod = std::make_shared<Mod>(core, std::forward<Args>(args)...);
    core.globals.set(core.mods.current_origin(), mod.get());
    loaded_.push_back({typeid(Mod), std::move(mod)});
  }

  /// An optional partner: null unless it has loaded.
  template <class Mod>
  Mod* partner() const {
    return static_cast<Mod*>(find(typeid(Mod)));
  }

  /// A mod that the loading one lists among its needs.
  template <class Mod>
  Mod& get() const {
    Mod* mod = partner<Mod>();
    if (!mod) fail("The mod {} uses a mod that has not loaded", core.mods.current_origin());
    return *mod;
  }

 private:
  struct Loaded {
    std::type_index type;
    std::shared_ptr<void> mod;
  };

  void* find(std::type_index type) const;

  std::vector<Loaded> loaded_;
};

}  // namespace keldra
