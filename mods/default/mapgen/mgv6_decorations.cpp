/*
 * Registers the plants of the generator "v6": papyrus, cactus, five lengths of grass and dry
 * shrubs. Each goes through one helper that adds the name, noise and height limits to the
 * definition and passes it to the core, with no biomes set.
 */
#include "mods/default/mapgen/density.h"
#include "mods/default/mapgen/mapgen.h"
#include "mods/default/naming.h"

namespace keldra::default_ {
namespace {

// Has to match the registered nodes, since the loop builds their names from 1 up to this number.
constexpr int grass_lengths = 5;

/// `def` as a plant of the lowlands, under the name of its node.
void register_plant(Core& core, Name plant, const Density& density, DecorationDef def) {
  constexpr int highest_ground = 30;
  def.name = plant.str();
  def.sidelen = 16;
  def.noise_params = density.noise();
  def.y_min = 1;
  // A caller can lower the ceiling but not raise it: papyrus asks for 1 and gets min(1, 30) = 1,
  // which with y_min leaves a single level.
  def.y_max = std::min(def.y_max, highest_ground);
  def.decoration = {plant};
  core.register_decoration(def);
}

}  // namespace

void register_mgv6_decorations(Core& core) {
  register_plant(core, "default:papyrus", {.offset = -0.3, .scale = 0.7, .spread = 100, .seed = 354, .persist = 0.7},
                 {.place_on = {"default:dirt_with_grass"},
                  .y_max = 1,
                  .spawn_by = {"default:water_source"},
                  .num_spawn_by = 1,
                  .height = 2,
                  .height_max = 4});
  register_plant(core, "default:cactus", {.offset = -0.012, .scale = 0.024, .spread = 100, .seed = 230},
                 {.place_on = {"default:desert_sand"}, .height = 3, .height_max = 4});
  for (int length = 1; length <= grass_lengths; ++length) {
    register_plant(core, full_name(concat("grass_", length)), {.scale = 0.007, .spread = 100, .seed = 329},
                   {.place_on = {"default:dirt_with_grass"}});
  }
  register_plant(core, "default:dry_shrub", {.scale = 0.035, .spread = 100, .seed = 329},
                 {.place_on = {"default:desert_sand", "default:dirt_with_snow"}, .param2 = 4});
}

}  // namespace keldra::default_
