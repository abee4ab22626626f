/*
 * Builds the node definitions of chests and registers each chest as two nodes, one closed and one
 * open. `register_chest` completes a single definition with storage, click handler and, for a
 * protected chest, the lock, and then derives both nodes from copies of it. The closed one is a
 * plain cube and the open one a mesh that can be neither dug nor blasted. For the two chests made
 * here it also registers an upgrade that moves items out of the list used by older chests.
 */
#include "mods/default/chests/chests.h"

#include "mods/default/chests/lock.h"
#include "mods/default/functions/inventory_drops.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/recipes.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

const Name plain_chest = "default:chest";
const Name locked_chest = "default:chest_locked";

constexpr int slots = 8 * 4;

/// The places of a chest's tiles.
enum Face : std::size_t { top, bottom, side, other_side, front, inside, face_count };

// Sets the `can_dig` that `add_lock` later wraps. A chest can be dug only when empty, so digging
// loses no items; a blast hands over the contents through `blast_container` instead.
void add_storage(Core& core, NodeDef& chest, Name item, const std::string& infotext) {
  chest.on_construct = [&core, infotext](Vector pos) {
    NodeMetadata& meta = core.map.get_meta(pos);
    meta.set_string("infotext", infotext);
    meta.get_inventory().set_size("main", slots);
  };
  chest.can_dig = [&core](Vector pos) { return core.map.get_meta(pos).get_inventory().is_empty("main"); };
  chest.on_blast = [&core, item](Vector pos) { return blast_container(core, pos, {"main"}, item); };
}

/// An ordinary cube, whose faces are in another order than the mesh's.
NodeDef closed_node(NodeDef chest) {
  // A cube takes its faces as top, bottom, right, left, back and front, so the front texture moves
  // from place 4 to place 5. The back shows the side texture, and the inside is left out.
  const Tiles tiles = chest.tiles;
  const std::string mirrored = tiles[side].texture() + "^[transformFX";
  chest.tiles = Tiles{tiles[top], tiles[bottom], mirrored, tiles[other_side], tiles[side], tiles[front]};
  chest.drawtype = Field<DrawType>();
  chest.mesh = Field<std::string>();
  return chest;
}

NodeDef open_node(NodeDef chest, Name closed) {
  chest.drawtype = DrawType::mesh;
  chest.mesh = "chest_open.obj";
  // Keeps a culling that the caller has set and turns it on for the other tiles.
  for (Tile& tile : chest.tiles.edit()) tile.backface_culling = tile.backface_culling.value_or(true);
  chest.selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, 3.0 / 16, 0.5});
  // `Listing` skips items whose group has the value 1, so only the closed chest is offered.
  chest.groups.edit().set("not_in_creative_inventory", 1);
  chest.drop = closed;
  // Replaces the checks of the closed chest, the lock's included: an open chest stays in place
  // until its lid has closed.
  chest.can_dig = [] { return false; };
  chest.on_blast = [] {};
  return chest;
}

/// Older chests stored their form, and kept their items in another list. Each stack goes to its own
/// slot if that is free, else to any, else onto the lid.
void upgrade(Core& core, Vector pos) {
  constexpr std::string_view older_list = "default:chest";
  NodeMetadata& meta = core.map.get_meta(pos);
  // A form stored in the metadata would be shown by the client itself on a click, and the lid
  // would not be opened.
  meta.set_string("formspec", "");
  Inventory& inventory = meta.get_inventory();
  if (!inventory.has_list(older_list)) return;

  // Grows the list to 32 slots if needed, but never cuts a longer one.
  inventory.set_size("main", std::max(slots, inventory.get_size("main")));
  // Displaced stacks wait until the whole older list has been read. If the stack of slot 1 were
  // put into a free slot 2 at once, it would push out the one that belongs there.
  ItemList displaced;
  for (int slot = 1; slot <= inventory.get_size(older_list); ++slot) {
    const ItemStack stack = inventory.get_stack(older_list, slot);
    const bool moved = inventory.get_stack("main", slot).is_empty() && inventory.set_stack("main", slot, stack);
    if (!moved) displaced.push_back(stack);
  }
  // Removes the older list, so a second run stops at `has_list`.
  inventory.set_size(older_list, 0);
  for (const ItemStack& stack : displaced) core.objects.add_item(pos.above(), inventory.add_item("main", stack));
}

void register_upgrade(Core& core, Name chest) {
  // For `default:chest` the name becomes `default:upgrade_chest_v2`. The engine remembers by this
  // name where the action has run, so another name would make it run again.
  core.register_lbm({.label = "update chests to opening chests",
                     .name = replace_all(chest, ":", ":upgrade_") + "_v2",
                     .nodenames = {chest},
                     .action = [&core](Vector pos) { upgrade(core, pos); }});
}

ChestDef wooden_chest(std::string_view description, const char* front_texture) {
  const char* lid = "default_chest_top.png";
  const char* wall = "default_chest_side.png";
  return {.node = {.description = S(description),
                   .tiles = {lid, lid, wall, wall, front_texture, "default_chest_inside.png"},
                   .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                   .sounds = node_sound_wood_defaults()},
          .traits = {.sound_open = "default_chest_open", .sound_close = "default_chest_close"}};
}

void register_recipes(Crafting& crafting) {
  const Name steel = "default:steel_ingot";
  crafting.register_craft(ShapedRecipe{.output = plain_chest, .recipe = ring("group:wood")});
  crafting.register_craft(ShapedRecipe{.output = locked_chest, .recipe = ring("group:wood", steel)});
  crafting.register_craft(ShapelessRecipe{.output = locked_chest, .recipe = {plain_chest, steel}});
  for (const Name chest : {plain_chest, locked_chest})
    crafting.register_craft(FuelRecipe{.recipe = chest, .burntime = 30});
}

}  // namespace

Chests::Chests(Core& core, const ActionLog& log) : core_(core), log_(log) {
  watch_players();
  register_chest(plain_chest, wooden_chest("Chest", "default_chest_front.png"));
  ChestDef locked = wooden_chest("Locked Chest", "default_chest_lock.png");
  locked.traits.protected_ = true;
  register_chest(locked_chest, std::move(locked));
  register_recipes(core.crafting);
}

void Chests::register_chest(std::string_view name, ChestDef def) {
  if (def.node.tiles->size() < face_count) fail("Unable to register chest: {} needs six tiles", name);
  // A leading colon only tells the registration to accept a foreign prefix and is no part of the
  // node's name: ":foo:chest" is placed as "foo:chest".
  const Name closed(name.substr(name.starts_with(':') ? 1 : 0));

  NodeDef& chest = def.node;
  chest.override_with({.visual = "mesh",
                       .paramtype = ParamType::light,
                       .paramtype2 = ParamType2::facedir,
                       .is_ground_content = false,
                       .legacy_facedir_simple = true,
                       .extras = {def.traits}});
  // Both nodes get this handler, so a second player can click a chest that is already open.
  // `closed` and the traits are copied, as `def` ends with this call.
  chest.on_rightclick = [this, closed, traits = def.traits](Vector pos, Node node, WorldObject clicker) {
    open_lid(pos, node, clicker, closed, traits);
  };
  // Storage and click handler must be set before `add_lock`, which wraps what it finds in
  // `can_dig` and `on_rightclick`.
  add_storage(core_, chest, closed, S(def.traits.protected_ ? "Locked Chest" : "Chest"));
  if (def.traits.protected_) add_lock(core_, chest);
  log_.set_inventory_action_loggers(chest, "chest");

  core_.register_node(name, closed_node(chest));
  core_.register_node(concat(name, "_open"), open_node(chest, closed));
  if (closed == plain_chest || closed == locked_chest) register_upgrade(core_, closed);
}

}  // namespace keldra::default_
