#pragma once

#include "engine/host.h"

namespace keldra {

/// Gives each mod its own persistent store, and no other mod's.
class ModStorageAccess {
 public:
  ModStorageAccess(const ModContext& mods, ModStorages& storages) : mods_(mods), storages_(storages) {}

  /// The store of the mod that is loading, to be kept for later; null at any other time.
  Metadata* get_mod_storage() {
    const auto mod = mods_.get_current_modname();
    return mod ? &storages_.get_mod_storage(*mod) : nullptr;
  }

 private:
  const ModContext& mods_;
  ModStorages& storages_;
};

}  // namespace keldra
