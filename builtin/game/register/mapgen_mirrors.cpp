/*
 * Passes each definition to the engine first and mirrors it only if an id comes back, so refused
 * ones stay out of the mirrors. Clearing empties the mirror and the engine's side together.
 */
#include "builtin/game/register/mapgen_mirrors.h"

#include "runtime/error.h"

namespace keldra {

std::optional<int> MapgenMirrors::register_biome(const BiomeDef& def) {
  return registered_biomes.note(def, registration_.register_biome(def));
}

std::optional<int> MapgenMirrors::register_ore(const OreDef& def) {
  return registered_ores.note(def, registration_.register_ore(def));
}

std::optional<int> MapgenMirrors::register_decoration(const DecorationDef& def) {
  return registered_decorations.note(def, registration_.register_decoration(def));
}

void MapgenMirrors::clear_registered_biomes() {
  registered_biomes = {};
  registration_.clear_registered_biomes();
}

void MapgenMirrors::clear_registered_ores() {
  registered_ores = {};
  registration_.clear_registered_ores();
}

void MapgenMirrors::clear_registered_decorations() {
  registered_decorations = {};
  registration_.clear_registered_decorations();
}

void MapgenMirrors::unregister_biome(std::string_view name) {
  const std::string removed(name);  // `name` may lie in the mirror
  if (!registered_biomes[removed]) fail("Attempt to unregister non-existent element - '{}'", removed);
  // Clearing empties the mirror, so the survivors are walked from a copy and registered again in
  // their old order. One that the engine now refuses drops out.
  const Mirror<BiomeDef> before = registered_biomes;
  clear_registered_biomes();
  for (const auto& [key, def] : before) {
    if (key != removed) register_biome(def);
  }
}

}  // namespace keldra
