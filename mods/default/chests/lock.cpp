/*
 * Adds ownership to a chest's definition by wrapping the callbacks it already has. The placer is
 * written into the metadata as owner, and `can_interact_with_node` is then asked before a click, a
 * dig or a move of items. Keys take a path of their own to the same form.
 */
#include "mods/default/chests/lock.h"

#include "mods/default/chests/chests.h"
#include "mods/default/functions/ownership.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

void claim(NodeMetadata& meta, const std::string& owner) {
  // A placer without a name leaves the chest with no owner and its plain infotext.
  if (owner.empty()) return;
  meta.set_string("owner", owner);
  meta.set_string("infotext", S("Locked Chest (owned by @1)", owner));
}

void open_with_key(Core& core, Vector pos, WorldObject player) {
  if (!key_fits(core, player->get_wielded_item(), pos)) return;
  // The lid stays down on this path: nothing is added to `open_chests`, and the form's name
  // differs from the one that `Chests` listens for.
  core.server.show_formspec(player->get_player_name(), "default:chest_locked", Chests::get_chest_formspec(pos));
}

void guard_inventory(Core& core, NodeDef& chest) {
  // Asked for each transfer, not just on opening, since the form may still be open when the rights
  // change.
  chest.allow_metadata_inventory_move = [&core](Vector pos, const InventoryMove& move) {
    return can_interact_with_node(core, move.player, pos) ? move.count : 0;
  };
  chest.allow_metadata_inventory_put = [&core](Vector pos, const InventoryTransfer& transfer) {
    return can_interact_with_node(core, transfer.player, pos) ? transfer.stack.get_count() : 0;
  };
  chest.allow_metadata_inventory_take = chest.allow_metadata_inventory_put;
}

}  // namespace

void add_lock(Core& core, NodeDef& chest) {
  chest.after_place_node = [&core](Vector pos, WorldObject placer) {
    claim(core.map.get_meta(pos), placer->get_player_name());
  };
  // Copies the earlier callback before replacing it, so `can_dig` must be set by now. The chest
  // has to be empty even for its owner.
  chest.can_dig = [&core, unlocked = *chest.can_dig](Vector pos, WorldObject player) {
    return unlocked(pos, player) && can_interact_with_node(core, player, pos);
  };
  chest.on_rightclick = [&core, unlocked = *chest.on_rightclick](Vector pos, Node node, WorldObject clicker,
                                                                 ItemStack& stack, const PointedThing& pointed) {
    return can_interact_with_node(core, clicker, pos) ? unlocked(pos, node, clicker, stack, pointed) : stack;
  };
  chest.on_blast = [] {};
  chest.on_key_use = [&core](Vector pos, WorldObject player) { open_with_key(core, pos, player); };
  chest.on_skeleton_key_use = [&core](Vector pos, WorldObject player, std::string_view newsecret) {
    return cut_key(core, pos, player, newsecret,
                   {.refusal = S("You do not own this chest."), .phrase = S("a locked chest")});
  };
  guard_inventory(core, chest);
}

}  // namespace keldra::default_
