#include "builtin/mainmenu/dlg_rename_modpack.h"

#include "runtime/files.h"

namespace keldra {
namespace {

constexpr const char* confirm_id = "dlg_rename_modpack_confirm";
constexpr const char* cancel_id = "dlg_rename_modpack_cancel";

std::string rename_form(const MenuCore& core, const Package& modpack) {
  std::string form = concat("size[11.5,4.5,true]",                                                      //
                            "button[3.25,3.6;2.5,0.5;", confirm_id, ";", core.fgettext("Accept"), "]",  //
                            "button[5.75,3.6;2.5,0.5;", cancel_id, ";", core.fgettext("Cancel"), "]");
  if (modpack.is_name_explicit) {
    form += concat("textarea[1,0.2;10,1.6;;;",
                   core.fgettext("This modpack has an explicit name given in its modpack.conf which will override "
                                 "any renaming here."),
                   "]");
  }
  return concat(form, "field[2.5,", modpack.is_name_explicit ? 2.5 : 1.8, ";7,0.5;te_modpack_name;",
                core.fgettext("Rename Modpack:"), ";", formspec_escape(modpack.dir_name()), "]");
}

/// What went wrong, if anything.
std::optional<std::string> rename_folder(const MenuCore& core, const Package& modpack, std::string_view name) {
  // Only a plain name: "", ".", ".." or a separator would move the modpack out of its folder or onto another.
  if (!is_plain_file_name(name)) return core.fgettext_ne("\"$1\" is not a valid name for a modpack", name);

  const std::filesystem::path target = modpack.parent_dir() / name;
  std::error_code error;
  // A name already taken is refused, so the rename never replaces another package's folder.
  if (target != modpack.path && path_exists(target)) {
    error = std::make_error_code(std::errc::file_exists);
  } else {
    std::filesystem::rename(modpack.path, target, error);
  }
  if (!error) return std::nullopt;
  return core.fgettext_ne("Failed to rename \"$1\" to \"$2\": $3", modpack.dir_name(), name, error.message());
}

void rename_modpack(Menu& menu, const Package& modpack, std::string_view name) {
  // Reported on the error screen, and the selection stays with the modpack that kept its name.
  if (auto problem = rename_folder(menu.core, modpack, name)) {
    menu.core.gamedata.errormessage = std::move(problem);
    return;
  }
  PackageManager& pkgmgr = menu.pkgmgr;
  pkgmgr.refresh_globals();
  pkgmgr.selected_mod = pkgmgr.global_mods.get_current_index(pkgmgr.global_mods.raw_index_by_uid(name));
}

}  // namespace

Dialog& create_rename_modpack_dlg(Menu& menu, const Package& modpack) {
  const auto form = [&menu, modpack] { return rename_form(menu.core, modpack); };
  const auto confirm = [&menu, modpack](const FormFields& fields) {
    rename_modpack(menu, modpack, fields.get("te_modpack_name").value_or(""));
  };
  return dialog_create(menu.ui, "dlg_delete_mod", form, confirm_or_cancel(confirm_id, cancel_id, confirm));
}

}  // namespace keldra
