/*
 * Defines the bookshelf, a node with an inventory for books. Its form and its hover text are
 * derived from that inventory and stored in the node's metadata, so update_bookshelf has to run
 * after every change. Construction sizes the inventory and runs it once; after that the wrapped
 * inventory hooks do so.
 */
#include "mods/default/forms.h"
#include "mods/default/functions/inventory_drops.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

const Name bookshelf = "default:bookshelf";

// The form spells out its list as 8 by 2, so a change here must be made there too.
constexpr int columns = 8;
constexpr int rows = 2;

std::string bookshelf_formspec(const ItemList& books) {
  std::string form =
      "size[8,7;]"
      "list[context;books;0,0.3;8,2;]"
      "list[current_player;main;0,2.85;8,1;]"
      "list[current_player;main;0,4.08;8,3;8]"
      "listring[context;books]"
      "listring[current_player;main]" +
      get_hotbar_bg(0, 2.85);
  for (std::size_t slot = 0; slot < books.size(); ++slot) {
    if (!books[slot].is_empty()) continue;
    // Slot 10 is in column 10 % 8 = 2 and row 10 / 8 = 1, so its picture goes to 2,1.3. The .3
    // matches the top of the list at 0.3.
    const std::size_t row = slot / columns;
    form += concat("image[", slot % columns, ",", row, ".3;1,1;default_bookshelf_slot.png]");
  }
  return form;
}

std::string bookshelf_infotext(const ItemList& books) {
  int written = 0;
  int empty = 0;
  // Counts books and not slots: a stack of 3 without "text" adds 3 to the empty ones, and an empty
  // slot adds 0.
  for (const ItemStack& stack : books) (stack.get_meta().contains("text") ? written : empty) += stack.get_count();
  return written + empty == 0 ? S("Empty Bookshelf") : S("Bookshelf (@1 written, @2 empty books)", written, empty);
}

void update_bookshelf(Core& core, Vector pos) {
  NodeMetadata& meta = core.map.get_meta(pos);
  const ItemList& books = meta.get_inventory().get_list("books");
  meta.set_string("formspec", bookshelf_formspec(books));
  meta.set_string("infotext", bookshelf_infotext(books));
}

template <class Change>
void update_after(Core& core, CallbackField<void(Vector, const Change&)>& hook) {
  // The earlier handler is copied into the new one before the hook is overwritten, and runs first.
  hook = [&core, first = *hook](Vector pos, const Change& change) {
    first(pos, change);
    update_bookshelf(core, pos);
  };
}

}  // namespace

void register_bookshelf(Core& core, const ActionLog& log) {
  const char* wood = "default_wood.png";
  const char* books = "default_bookshelf.png";
  NodeDef def = block({.description = "Bookshelf",
                       .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                       .make = Make::built,
                       .sounds = node_sound_wood_defaults(),
                       .tiles = {wood, wood, wood, wood, books, books}});
  def.paramtype2 = ParamType2::facedir;
  def.on_construct = [&core](Vector pos) {
    core.map.get_meta(pos).get_inventory().set_size("books", columns * rows);
    update_bookshelf(core, pos);
  };
  def.can_dig = [&core](Vector pos) { return core.map.get_meta(pos).get_inventory().is_empty("books"); };
  def.on_blast = [&core](Vector pos) { return blast_container(core, pos, {"books"}, bookshelf); };
  // Returns how many items may go in, so 0 turns away anything outside the group "book".
  def.allow_metadata_inventory_put = [&core](Vector, const InventoryTransfer& put) {
    return core.get_item_group(put.stack.get_name(), "book") != 0 ? put.stack.get_count() : 0;
  };

  // Must precede update_after, which wraps the handler that each hook holds at that moment.
  log.set_inventory_action_loggers(def, "bookshelf");
  update_after(core, def.on_metadata_inventory_move);
  update_after(core, def.on_metadata_inventory_put);
  update_after(core, def.on_metadata_inventory_take);
  core.register_node(bookshelf, std::move(def));
}

}  // namespace keldra::default_
