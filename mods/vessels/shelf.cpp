/*
 * Registers a shelf that stores vessels and shows its contents in its form and hover text. Both
 * texts live in the node's metadata and are rebuilt from the inventory when the shelf is built and
 * after each move, put or take. The inventory hooks are chained, so logging comes first and the
 * redraw follows.
 */
#include "mods/vessels/shelf.h"

#include "mods/default/forms.h"
#include "mods/default/functions/inventory_drops.h"
#include "mods/default/functions/sounds.h"

namespace keldra::vessels {
namespace {

constexpr const char* shelf_name = "vessels:shelf";
constexpr std::string_view list = "vessels";
constexpr int columns = 8;
constexpr int slots = columns * 2;

// The shelf's list is 8 by 2 and must agree with `columns` and `slots`. The last player list
// starts at index 8, since the row above it already shows the first eight slots.
std::string bare_formspec() {
  return "size[8,7;]"
         "list[context;vessels;0,0.3;8,2;]"
         "list[current_player;main;0,2.85;8,1;]"
         "list[current_player;main;0,4.08;8,3;8]"
         "listring[context;vessels]"
         "listring[current_player;main]" +
         default_::get_hotbar_bg(0, 2.85);
}

/// Draws an outline in each empty slot, and counts what is in the others.
void update_vessels_shelf(Core& core, Vector pos) {
  NodeMetadata& meta = core.map.get_meta(pos);
  std::string formspec = bare_formspec();
  int total = 0;
  for (int slot = 0; slot < slots; ++slot) {
    // Inventory slots are numbered from 1, the loop from 0.
    const int count = meta.get_inventory().get_stack(list, slot + 1).get_count();
    const int row = slot / columns;
    // The offset of 0.3 matches the top of the list in the form. An empty slot 10 is in column 2
    // of row 1, so its outline is drawn at 2,1.3.
    if (count == 0) formspec += concat("image[", slot % columns, ",", 0.3 + row, ";1,1;vessels_shelf_slot.png]");
    total += count;
  }
  meta.set_string("formspec", formspec);
  meta.set_string("infotext", total == 0 ? S("Empty Vessels Shelf") : S("Vessels Shelf (@1 items)", total));
}

NodeDef shelf_node(Core& core) {
  // The tiles run top, bottom, right, left, back, front, so the shelves show on the last two.
  constexpr const char* wood = "default_wood.png";
  return {
      .description = S("Vessels Shelf"),
      .tiles = {wood, wood, wood, wood, "vessels_shelf.png", "vessels_shelf.png"},
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
      .sounds = default_::node_sound_wood_defaults(),
      .can_dig = [&core](Vector pos) { return core.map.get_meta(pos).get_inventory().is_empty(list); },
      .on_construct =
          [&core](Vector pos) {
            update_vessels_shelf(core, pos);
            // The list needs its size before it can hold anything.
            core.map.get_meta(pos).get_inventory().set_size(list, slots);
          },
      .on_blast = [&core](Vector pos) { return default_::blast_container(core, pos, {list}, shelf_name); },
      .allow_metadata_inventory_put =
          [&core](Vector, const InventoryTransfer& put) {
            // The result is the number of items accepted: the whole stack for a vessel, none for
            // anything else.
            return core.get_item_group(put.stack.get_name(), "vessel") != 0 ? put.stack.get_count() : 0;
          },
  };
}

template <class Action>
void refresh_after(Core& core, CallbackField<void(Vector, const Action&)>& hook) {
  // The present hook is copied into the new one before being replaced. It is called without a
  // check, so it has to be set beforehand.
  hook = [&core, first = *hook](Vector pos, const Action& action) {
    first(pos, action);
    update_vessels_shelf(core, pos);
  };
}

}  // namespace

void register_shelf(Core& core, const default_::ActionLog& log) {
  NodeDef def = shelf_node(core);
  // The loggers go in before the wrapping below. Set afterwards, they would replace the redraw,
  // and the form would go stale.
  log.set_inventory_action_loggers(def, "vessels shelf");
  refresh_after(core, def.on_metadata_inventory_move);
  refresh_after(core, def.on_metadata_inventory_put);
  refresh_after(core, def.on_metadata_inventory_take);
  core.register_node(shelf_name, std::move(def));

  // Two rows of wood around a row of vessels: six wood and three vessels for one shelf.
  const Names planks(3, "group:wood");
  core.crafting.register_craft(
      ShapedRecipe{.output = shelf_name, .recipe = {planks, Names(3, "group:vessel"), planks}});
  core.crafting.register_craft(FuelRecipe{.recipe = shelf_name, .burntime = 30});
}

}  // namespace keldra::vessels
