/*
 * Finds the inventory behind a slot, whether a player, a node or a name owns it, and brings the
 * callbacks of all three kinds into the one form that detached inventories use. Detached
 * inventories live in a map here and are marked as removed rather than erased. The callers can
 * therefore treat every owner alike.
 */
#include "headless/players/inventories.h"

namespace keldra::headless {

Inventory& Inventories::create_detached(std::string_view name, std::string_view player_name) {
  // A name used before gets its old object back, emptied, so references to it stay good and lead
  // to the new inventory.
  Detached& detached = detached_.try_emplace(std::string(name), items_).first->second;
  detached.inventory.set_lists({});
  detached.only_for = player_name;
  detached.exists = true;
  return detached.inventory;
}

bool Inventories::remove_detached(std::string_view name) {
  Detached* detached = find_in(detached_, name);
  if (!detached) return false;
  detached->inventory.set_lists({});
  // The exchange makes a second removal of the same name return false.
  return std::exchange(detached->exists, false);
}

Inventory* Inventories::find(const Slot& slot) {
  Inventory* inventory = nullptr;
  if (const auto* player = std::get_if<WorldObject>(&slot.owner)) {
    inventory = &(*player)->get_inventory();
  } else if (const auto* node = std::get_if<Point>(&slot.owner)) {
    inventory = &map_.get_meta(node->vector()).get_inventory();
  } else if (Detached* detached = find_in(detached_, std::get<std::string>(slot.owner)); detached && detached->exists) {
    inventory = &detached->inventory;
  }
  // Slots count from 1, so in a list of 32 the indexes 1 to 32 pass, while 0 and 33 give null.
  return inventory && slot.index >= 1 && slot.index <= inventory->get_size(slot.list) ? inventory : nullptr;
}

// Only a detached inventory made for one player is closed to others. An unknown name counts as
// open here, and it is find that turns it away.
bool Inventories::is_open_to(const InventoryOwner& owner, const Player& player) const {
  const auto* name = std::get_if<std::string>(&owner);
  const Detached* detached = name ? find_in(detached_, *name) : nullptr;
  return !detached || detached->only_for.empty() || detached->only_for == player.get_player_name();
}

// A registered detached set is shared as it is, while the sets for players and nodes are built
// anew on each call. A name with nothing registered gets an empty set, which ItemTransfers::call
// reads as no limits.
Inventories::Callbacks Inventories::callbacks_of(const InventoryOwner& owner) const {
  DetachedInventoryCallbacks callbacks;
  if (const auto* player = std::get_if<WorldObject>(&owner)) {
    callbacks = player_callbacks(*player);
  } else if (const auto* node = std::get_if<Point>(&owner)) {
    callbacks = node_callbacks(node->vector());
  } else if (auto registered = game_->find_detached_inventory(std::get<std::string>(owner))) {
    return registered;
  }
  return std::make_shared<const DetachedInventoryCallbacks>(std::move(callbacks));
}

DetachedInventoryCallbacks Inventories::node_callbacks(Vector pos) const {
  const NodeDef* def = items_.find_node(map_.get_node(pos).name);
  // The guards of a node whose mod is not loaded cannot be asked, so nothing passes.
  const auto refuse = [] { return 0; };
  if (!def) return {.allow_move = refuse, .allow_put = refuse, .allow_take = refuse};

  const auto at_pos = [pos]<class R, class Action>(const CallbackField<R(Vector, const Action&)>& callback) {
    using Bound = Callback<R(Inventory&, const Action&)>;
    // Binds the position and drops the inventory, which node callbacks do not take. The callback
    // is held by reference, so the result must not outlive the node definition. A missing one
    // stays missing instead of becoming a wrapper around nothing.
    return callback ? Bound([pos, &callback](Inventory&, const Action& action) { return callback(pos, action); })
                    : Bound();
  };
  return {.allow_move = at_pos(def->allow_metadata_inventory_move),
          .allow_put = at_pos(def->allow_metadata_inventory_put),
          .allow_take = at_pos(def->allow_metadata_inventory_take),
          .on_move = at_pos(def->on_metadata_inventory_move),
          .on_put = at_pos(def->on_metadata_inventory_put),
          .on_take = at_pos(def->on_metadata_inventory_take),
          .mod_origin = def->mod_origin};
}

DetachedInventoryCallbacks Inventories::player_callbacks(WorldObject player) const {
  using Kind = InventoryActionKind;
  const auto allow = [this, player](const PlayerInventoryAction& action) {
    // When the game gives no answer the limit is a full max_count, so nothing is cut.
    return game_->allow_player_inventory_action(player, action).value_or(ItemStack::max_count);
  };
  const auto tell = [this, player](const PlayerInventoryAction& action) {
    game_->on_player_inventory_action(player, action);
  };
  // These two adapters pack a move or a transfer into the single action type that the player hooks
  // take, with its kind filled in.
  const auto for_move = [](auto call) {
    return [call](Inventory&, const InventoryMove& move) { return call({.kind = Kind::move, .move = move}); };
  };
  const auto for_transfer = [](auto call, Kind kind) {
    return [=](Inventory&, const InventoryTransfer& transfer) { return call({.kind = kind, .transfer = transfer}); };
  };
  return {.allow_move = for_move(allow),
          .allow_put = for_transfer(allow, Kind::put),
          .allow_take = for_transfer(allow, Kind::take),
          .on_move = for_move(tell),
          .on_put = for_transfer(tell, Kind::put),
          .on_take = for_transfer(tell, Kind::take)};
}

}  // namespace keldra::headless
