#pragma once

#include "engine/host.h"
#include "headless/world/world_file.h"

namespace keldra::headless {

/// The mods' storage, as the world file keeps it.
class ModStorageShelf final : public ModStorages {
 public:
  explicit ModStorageShelf(WorldFile& file);

  Metadata& get_mod_storage(Name mod) override { return storages_[mod.str()].now; }
  void save();

 private:
  struct Storage {
    Metadata now;
    Metadata saved;
  };

  WorldFile& file_;
  TextMap<Storage> storages_;
};

}  // namespace keldra::headless
