/*
 * Asks for confirmation and then deletes a package's folder. The dialog's two closures hold copies
 * of what they need from the package, so the caller's object may go away while the dialog is open.
 * On confirmation the path is checked, the folder deleted and the matching list read again; a
 * problem is left in `gamedata.errormessage`.
 */
#include "builtin/mainmenu/dlg_delete_content.h"

#include "builtin/mainmenu/common/forms.h"
#include "runtime/error.h"

namespace keldra {
namespace {

constexpr const char* confirm_id = "dlg_delete_content_confirm";
constexpr const char* cancel_id = "dlg_delete_content_cancel";

// Refuses the empty path and the three root folders, since deleting a root would take all the
// packages in it along.
bool is_acceptable(const MenuContent& content, const std::filesystem::path& path) {
  return !path.empty() && path != content.get_modpath() && path != content.get_gamepath() &&
         path != content.get_texturepath();
}

void delete_package(Menu& menu, const Package& package) {
  MenuCore& core = menu.core;
  if (!is_acceptable(core.content, package.path)) {
    core.gamedata.errormessage = core.fgettext_ne("pkgmgr: invalid path \"$1\"", package.path.string());
    return;
  }
  if (!core.content.delete_dir(package.path)) {
    core.gamedata.errormessage = core.fgettext_ne("pkgmgr: failed to delete \"$1\"", package.path.string());
  }
  // Reached after a failed deletion too, so the list is read again from what is on disk either
  // way.
  if (package.type == PackageType::game) {
    menu.pkgmgr.update_gamelist();
  } else {
    menu.pkgmgr.refresh_globals();
  }
}

}  // namespace

Dialog& create_delete_content_dlg(Menu& menu, const Package& content) {
  if (content.name.empty()) fail("The package to delete must have a name");
  const auto form = [&core = menu.core, name = content.name] {
    return confirmation_formspec(core.fgettext("Are you sure you want to delete \"$1\"?", name), confirm_id,
                                 core.fgettext("Delete"), cancel_id, core.fgettext("Cancel"));
  };
  const auto confirm = [&menu, content] { delete_package(menu, content); };
  return dialog_create(menu.ui, "dlg_delete_content", form, confirm_or_cancel(confirm_id, cancel_id, confirm));
}

}  // namespace keldra
