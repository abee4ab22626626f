/*
 * Loads each mod's stored fields on construction and keeps a second copy beside them, so that save
 * writes only the storages that differ from what was last read or written.
 */
#include "headless/world/mod_storage_shelf.h"

#include "headless/world/bytes.h"

namespace keldra::headless {

ModStorageShelf::ModStorageShelf(WorldFile& file) : file_(file) {
  for (const auto& [mod, record] : file.read_all(Shelf::mod_storage)) {
    Storage& storage = storages_[mod];
    storage.now.set_fields(ByteReader(record).fields());
    storage.saved = storage.now;
  }
}

void ModStorageShelf::save() {
  for (auto& [mod, storage] : storages_) {
    if (storage.now == storage.saved) continue;
    ByteWriter out;
    out.fields(storage.now.fields());
    file_.write(Shelf::mod_storage, mod, out.bytes());
    storage.saved = storage.now;
  }
}

}  // namespace keldra::headless
