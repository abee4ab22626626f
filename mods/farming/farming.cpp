/*
 * Sets up the hooks with their default behaviour, bound to the core, and then registers the soils,
 * straw, seed sources, hoes, crops and loot.
 */
#include "mods/farming/farming.h"

#include "mods/farming/crops.h"
#include "mods/farming/growth.h"
#include "mods/farming/hoes.h"
#include "mods/farming/soil.h"

namespace keldra::farming {

Farming::Farming(Core& core, const default_::Default& base, stairs::Stairs& stairs, dungeon_loot::DungeonLoot* loot)
    : path(core.mods.get_modpath("farming").value_or("")),
      hoe_on_use(std::bind_front(till, std::ref(core))),
      place_seed(std::bind_front(sow, std::ref(core), std::cref(base))),
      grow_plant(std::bind_front(grow, std::ref(core))),
      core_(core) {
  register_soils(core);
  register_straw(core, stairs);
  register_seed_sources(core);
  register_hoes(core, *this);
  // Needs the hooks set above: crop nodes take over the function that `grow_plant` holds at this
  // moment.
  register_crops(core, *this);
  if (loot) register_loot(*loot);
}

}  // namespace keldra::farming
