/*
 * Sets up the whole base game in one constructor, by calling the registration of each part in
 * turn. The base classes are built before the body runs, so the parts that are handed `*this` can
 * already use its log, digger and hooks.
 */
#include "mods/default/default.h"

#include "mods/default/aliases.h"
#include "mods/default/chests/chests.h"
#include "mods/default/crafting.h"
#include "mods/default/craftitems/craftitems.h"
#include "mods/default/forms.h"
#include "mods/default/functions/leafdecay.h"
#include "mods/default/functions/natural_actions.h"
#include "mods/default/furnace/furnace.h"
#include "mods/default/item_entity.h"
#include "mods/default/legacy.h"
#include "mods/default/mapgen/mapgen.h"
#include "mods/default/nodes/nodes.h"
#include "mods/default/tools.h"
#include "mods/default/torch.h"
#include "mods/default/trees/saplings.h"

namespace keldra::default_ {

// Stops the build with this message when the engine's `ItemStack` lacks the method.
static_assert(
    requires(ItemStack stack) { stack.add_wear_by_uses(1); },
    "\nThis version of Keldra Game is incompatible with your engine version (which is too old). You should "
    "download a version of Keldra Game that matches the installed engine version.\n");

Default::Default(Core& core, player_api::PlayerApi* players) : ActionLog(core), ColumnDigger(core) {
  style_joining_players(core);
  register_natural_actions(core, *this);
  after_place_leaves.set([&core](Vector pos, WorldObject placer) { mark_placed_leaves(core, pos, placer); });
  load_trees(core, *this);
  register_nodes(core, *this);
  // `chest` is null until here, so nothing called earlier in this constructor may reach through
  // it.
  chest = std::make_unique<Chests>(core, *this);
  register_furnace(core);
  register_torches(core);
  register_tools(core);
  register_burning_items(core);
  register_craftitems(core);
  register_crafting(core);
  load_mapgen(core);
  register_aliases(core);
  declare_older_globals(core);
  if (players) older_player_api = std::make_unique<OlderPlayerApi>(*players);
}

// Defined here because the header only declares `Chests` and `OlderPlayerApi`, and a `unique_ptr`
// needs the complete type to delete its object.
Default::~Default() = default;

}  // namespace keldra::default_
