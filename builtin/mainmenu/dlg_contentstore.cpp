#include "builtin/mainmenu/dlg_contentstore.h"

namespace keldra {
namespace {

std::filesystem::path install_folder(const MenuContent& content, PackageType type) {
  if (type == PackageType::game) return content.get_gamepath();
  return type == PackageType::texture_pack ? content.get_texturepath() : content.get_modpath();
}

}  // namespace

Dialog& create_store_dlg(Menu& menu, PackageType type) {
  const auto form = [&core = menu.core, type] {
    return concat("formspec_version[3]size[10,4]textarea[0.4,0.4;9.2,2.3;;;",
                  core.fgettext("This menu cannot download content. To install a package, copy its folder into $1.",
                                install_folder(core.content, type).string()),
                  "]button[0.4,2.9;3,0.8;store_rescan;", core.fgettext("Done"), "]",  //
                  "button[6.6,2.9;3,0.8;store_cancel;", core.fgettext("Cancel"), "]");
  };
  return dialog_create(menu.ui, "store", form, confirm_or_cancel("store_rescan", "store_cancel", [&menu] {
                         menu.pkgmgr.update_gamelist();
                         menu.pkgmgr.refresh_globals();
                       }));
}

}  // namespace keldra
