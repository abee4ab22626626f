#pragma once

#include <algorithm>
#include <vector>

#include "engine/mapgen.h"

namespace keldra::headless {

/// Definitions of one kind, in the order of their registration. Ids count from 1.
template <class Def>
class MapgenDefs {
 public:
  /// Refuses a name that is taken.
  std::optional<int> add(const Def& def) {
    if (id_of(def.name)) return std::nullopt;
    defs_.push_back(def);
    return static_cast<int>(defs_.size());
  }

  std::optional<int> id_of(std::string_view name) const {
    const auto found = std::ranges::find(defs_, name, &Def::name);
    if (name.empty() || found == defs_.end()) return std::nullopt;
    return id_of(*found);
  }
  /// `def` is one of `all()`.
  int id_of(const Def& def) const { return static_cast<int>(&def - defs_.data()) + 1; }

  const Def* find(int id) const { return id >= 1 && id <= std::ssize(defs_) ? &defs_[id - 1] : nullptr; }
  const std::vector<Def>& all() const { return defs_; }
  void clear() { defs_.clear(); }

 private:
  std::vector<Def> defs_;
};

/// What the mods have told the map generator.
class MapgenContent final : public MapgenRegistration {
 public:
  std::optional<int> register_biome(const BiomeDef& def) override { return biomes.add(def); }
  std::optional<int> register_ore(const OreDef& def) override { return ores.add(def); }
  std::optional<int> register_decoration(const DecorationDef& def) override { return decorations.add(def); }
  void clear_registered_biomes() override { biomes.clear(); }
  void clear_registered_ores() override { ores.clear(); }
  void clear_registered_decorations() override { decorations.clear(); }

  MapgenDefs<BiomeDef> biomes;
  MapgenDefs<OreDef> ores;
  MapgenDefs<DecorationDef> decorations;
};

}  // namespace keldra::headless
