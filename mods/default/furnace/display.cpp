/*
 * Turns a `FurnaceStatus` into the furnace's form and its info text. Both ask first whether
 * `fuel_percent` is present, which is what counts as burning, and the result depends on nothing
 * but the status passed in.
 */
#include "mods/default/furnace/display.h"

#include "mods/default/forms.h"
#include "mods/default/texts.h"

namespace keldra::default_ {
namespace {

/// `flame` and `arrow` are drawn over the two empty pictures. A burning furnace writes this every
/// second, so it is put together in one piece.
std::string formspec(std::string_view flame, std::string_view arrow) {
  // Ends inside an open `image[` element, so that `flame` can extend the texture before the `]` at
  // the start of `middle` closes it. `arrow` goes between `middle` and `rest` in the same way, and
  // the rotation that opens `rest` comes after it, so it turns background and arrow together.
  static constexpr std::string_view head =
      "size[8,8.5]"
      "list[context;src;2.75,0.5;1,1;]"
      "list[context;fuel;2.75,2.5;1,1;]"
      "image[2.75,1.5;1,1;default_furnace_fire_bg.png";
  static constexpr std::string_view middle = "]image[3.75,1.5;1,1;gui_furnace_arrow_bg.png";
  // Put together on the first call and kept for later ones.
  static const std::string rest =
      "^[transformR270]"
      "list[context;dst;4.75,0.96;2,2;]"
      "list[current_player;main;0,4.25;8,1;]"
      "list[current_player;main;0,5.5;8,3;8]"
      "listring[context;dst]"
      "listring[current_player;main]"
      "listring[context;src]"
      "listring[current_player;main]"
      "listring[context;fuel]"
      "listring[current_player;main]" +
      get_hotbar_bg(0, 4.25);
  std::string out;
  out.reserve(head.size() + flame.size() + middle.size() + arrow.size() + rest.size());
  out.append(head).append(flame).append(middle).append(arrow).append(rest);
  return out;
}

// Tests whether a percentage is present, not its value, so an item that has just begun shows 0%
// and not "Not cookable".
std::string item_state(const FurnaceStatus& status) {
  if (!status.item_percent) return S(status.has_item ? "Not cookable" : "Empty");
  return status.output_full ? S("100% (output full)") : S("@1%", *status.item_percent);
}

// Fuel that lies unlit shows as 0%; "Empty" needs both no fire and no fuel in the slot.
std::string fuel_state(const FurnaceStatus& status) {
  return status.fuel_percent || status.has_fuel ? S("@1%", status.fuel_percent.value_or(0)) : S("Empty");
}

}  // namespace

std::string get_furnace_active_formspec(int fuel_percent, int item_percent) {
  return formspec(concat("^[lowpart:", fuel_percent, ":default_furnace_fire_fg.png"),
                  concat("^[lowpart:", item_percent, ":gui_furnace_arrow_fg.png"));
}

std::string get_furnace_inactive_formspec() { return formspec("", ""); }

std::string furnace_formspec(const FurnaceStatus& status) {
  // A fire with 0 percent left still gets the active form, since the optional has a value.
  if (!status.fuel_percent) return get_furnace_inactive_formspec();
  return get_furnace_active_formspec(*status.fuel_percent, status.item_percent.value_or(0));
}

std::string furnace_infotext(const FurnaceStatus& status) {
  return concat(S(status.fuel_percent ? "Furnace active" : "Furnace inactive"), "\n",
                S("(Item: @1; Fuel: @2)", item_state(status), fuel_state(status)));
}

}  // namespace keldra::default_
