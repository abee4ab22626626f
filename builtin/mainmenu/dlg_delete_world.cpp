/*
 * Asks for confirmation and then deletes a world. The name serves the question alone; the raw
 * index picks the world, so it must still mean the same world when the user confirms. After the
 * attempt the world list is read again, whether or not it succeeded.
 */
#include "builtin/mainmenu/dlg_delete_world.h"

#include "builtin/mainmenu/common/forms.h"
#include "runtime/error.h"

namespace keldra {
namespace {

constexpr const char* confirm_id = "world_delete_confirm";
constexpr const char* cancel_id = "world_delete_cancel";

void delete_world(Menu& menu, int index) {
  // An index that names no world ends here without a message, before the engine is asked to delete
  // anything.
  if (!menu.menudata.worldlist.get_raw_element(index)) return;
  // A world that could not be deleted says why on the error screen, rather than staying without a word.
  if (auto problem = menu.core.content.delete_world(index)) menu.core.gamedata.errormessage = std::move(problem);
  menu.menudata.worldlist.refresh();
}

}  // namespace

Dialog& create_delete_world_dlg(Menu& menu, const std::string& name_to_del, int index_to_del) {
  if (name_to_del.empty()) fail("The world to delete must have a name");
  const auto form = [&core = menu.core, name_to_del] {
    return confirmation_formspec(core.fgettext("Delete World \"$1\"?", name_to_del), confirm_id,
                                 core.fgettext("Delete"), cancel_id, core.fgettext("Cancel"));
  };
  const auto confirm = [&menu, index_to_del] { delete_world(menu, index_to_del); };
  return dialog_create(menu.ui, "delete_world", form, confirm_or_cancel(confirm_id, cancel_id, confirm));
}

}  // namespace keldra
