#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mapgen.h"

namespace keldra {

/// The definitions that the engine has taken, in order: each under its name, or under its id when
/// it has none.
template <class Def>
class Mirror {
 public:
  struct Entry {
    std::string key;
    Def def;
  };

  const Def* operator[](std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.key == key) return &entry.def;
    }
    return nullptr;
  }

  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  friend class MapgenMirrors;

  std::optional<int> note(const Def& def, std::optional<int> id) {
    if (!id) return id;
    std::string key = def.name.empty() ? std::to_string(*id) : def.name;
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
    entries_.push_back({std::move(key), def});
    return id;
  }

  std::vector<Entry> entries_;
};

/// Registers biomes, ores and decorations with the engine, and keeps them readable.
class MapgenMirrors {
 public:
  MapgenMirrors(MapgenRegistration& registration, const Mapgen& mapgen)
      : registration_(registration), generator_(mapgen) {}

  Mirror<BiomeDef> registered_biomes;
  Mirror<OreDef> registered_ores;
  Mirror<DecorationDef> registered_decorations;

  // Each gives the engine's id, or nothing when the engine refuses the definition.
  std::optional<int> register_biome(const BiomeDef& def);
  std::optional<int> register_ore(const OreDef& def);
  std::optional<int> register_decoration(const DecorationDef& def);

  void clear_registered_biomes();
  void clear_registered_ores();
  void clear_registered_decorations();

  /// The other biomes get new ids.
  void unregister_biome(std::string_view name);

  /// An older form: `function` is called at once.
  void register_on_mapgen_init(const Callback<void(const MapgenParams&)>& function) const {
    function(generator_.get_mapgen_params());
  }

 private:
  MapgenRegistration& registration_;
  const Mapgen& generator_;
};

}  // namespace keldra
