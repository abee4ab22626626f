/*
 * Ties the death event to a form, and input from that form to a respawn.
 */
#include "builtin/client/death_formspec.h"

namespace keldra {
namespace {

/// Client mods know it by this spelling.
constexpr std::string_view death_form_name = "bultin:death";

}  // namespace

void register_death_screen(ClientCore& core) {
  core.register_on_death([&core] {
    core.client.show_formspec(death_form_name,
                              concat("size[10,5]bgcolor[#320000b4;true]label[4.4,1.4;", core.fgettext("You died"), "]",
                                     "button_exit[3.5,2.8;3,0.6;btn_respawn;", core.fgettext("Respawn"), "]"));
  });
  core.register_on_formspec_input([&core](std::string_view formname) {
    // The fields are not looked at, so closing the form counts like pressing its button. No answer
    // is given, so later callbacks see the input too.
    if (formname == death_form_name) core.client.send_respawn();
  });
}

}  // namespace keldra
