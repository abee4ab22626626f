/*
 * Builds the form texts that the base game shares and gives each joining player its colours and
 * hotbar images.
 */
#include "mods/default/forms.h"

namespace keldra::default_ {

std::string get_hotbar_bg(double x, double y) {
  constexpr int hotbar_slots = 8;
  std::string images;
  // The images stand one unit apart: from x = 0 they run to x = 7.
  for (int slot = 0; slot < hotbar_slots; ++slot) images += concat("image[", x + slot, ",", y, ";1,1;gui_hb_bg.png]");
  return images;
}

// The first list shows slots 0 to 7 and the second starts at index 8, so no slot appears twice.
// The backgrounds have to stay at the position of the first list, 0,4.25.
std::string gui_survival_form() {
  return "size[8,8.5]"
         "list[current_player;main;0,4.25;8,1;]"
         "list[current_player;main;0,5.5;8,3;8]"
         "list[current_player;craft;1.75,0.5;3,3;]"
         "list[current_player;craftpreview;5.75,1.5;1,1;]"
         "image[4.75,1.5;1,1;gui_furnace_arrow_bg.png^[transformR270]"
         "listring[current_player;main]"
         "listring[current_player;craft]" +
         get_hotbar_bg(0, 4.25);
}

void style_joining_players(Core& core) {
  core.register_on_joinplayer([&core](WorldObject player) {
    const auto client = core.server.get_player_information(player->get_player_name());
    // The information can be absent, and such a client gets the plain background, as does one with
    // form version 1.
    const bool has_sliced_backgrounds = client && client->formspec_version > 1;
    player->set_formspec_prepend(
        concat("\t\t\tbgcolor[#080808BB;true]\n"
               "\t\t\tlistcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF] ",
               has_sliced_backgrounds ? "background9[5,5;1,1;gui_formbg.png;true;10]"
                                      : "background[5,5;1,1;gui_formbg.png;true]"));
    player->hud_set_hotbar_image("gui_hotbar.png");
    player->hud_set_hotbar_selected_image("gui_hotbar_selected.png");
  });
}

}  // namespace keldra::default_
