/*
 * Deletes packages and renames modpacks through their dialogs, and checks both the files and the
 * package lists afterwards. The fixture lays out games, mods and a world before the menu opens.
 * Its helpers open a dialog from the main tab, confirm it, and return the error shown, or "none"
 * when it worked.
 */
#include "builtin/mainmenu/dlg_delete_content.h"
#include "builtin/mainmenu/dlg_rename_modpack.h"
#include "tests/menu/menu_fixture.h"

namespace keldra {
namespace {

class Packages : public MenuFixture {
 protected:
  Packages() {
    write("games/other/game.conf", "");
    // The semicolon has a meaning in forms, so this folder name shows whether names are escaped.
    write("mods/a;pack/modpack.conf", "");
    write("mods/a;pack/inner/mod.conf", "");
    // The name given here, not the folder b, is what the mod list finds this pack by.
    write("mods/b/modpack.conf", "name = named");
    std::filesystem::create_directories(folder / "mods/empty");
    add_world("world");
    open();
  }

  FilterList<Package>& mods() { return menu().pkgmgr.global_mods; }
  // The package must exist, as the element found is dereferenced without a check.
  Package mod(std::string_view name) { return *mods().get_raw_element(mods().raw_index_by_uid(name)); }

  std::string delete_package(const Package& package) {
    create_delete_content_dlg(menu(), package).open_from(main_tab());
    press("dlg_delete_content_confirm");
    return take_error();
  }
  std::string rename(const Package& package, const std::string& name) {
    create_rename_modpack_dlg(menu(), package).open_from(main_tab());
    press("dlg_rename_modpack_confirm", {{"te_modpack_name", name}});
    return take_error();
  }
};

TEST_F(Packages, AreDeletedAndTheirListIsReadAgain) {
  EXPECT_EQ(delete_package(mod("inner")), "none");
  EXPECT_FALSE(mods().uid_exists_raw("inner"));
  EXPECT_EQ(delete_package({.name = "other", .type = PackageType::game, .path = folder / "games/other"}), "none");
  EXPECT_FALSE(menu().pkgmgr.find_by_gameid("other").game);
  EXPECT_THROW(create_delete_content_dlg(menu(), {}), Error);
}

TEST_F(Packages, NothingButAPackageIsDeleted) {
  const std::string games = folder / "games";
  // The games folder itself and an empty path are refused by name, before a deletion is tried.
  EXPECT_EQ(delete_package({.name = "x", .path = games}), "pkgmgr: invalid path \"" + games + "\"");
  EXPECT_EQ(delete_package({.name = "x"}), "pkgmgr: invalid path \"\"");
  // These spellings pass that first check, but lead back to the games folder, out of it, or to
  // nothing. Deleting them must fail, and the checks below show that the folders survive.
  for (const char* tail : {"/", "/.", "/other/..", "/../worlds", "/missing"}) {
    EXPECT_EQ(delete_package({.name = "x", .path = games + tail}), "pkgmgr: failed to delete \"" + games + tail + "\"");
  }
  EXPECT_TRUE(path_exists(folder / "games/other") && path_exists(folder / "worlds/world"));
}

TEST_F(Packages, ARenamedModpackIsSelected) {
  const auto form_of = [&](std::string_view name) {
    Dialog& dialog = create_rename_modpack_dlg(menu(), mod(name));
    dialog.show();
    return dialog.get_formspec();
  };
  // The form offers the folder name b for editing, not the name set in modpack.conf.
  EXPECT_THAT(form_of("named"), AllOf(HasSubstr("has an explicit name"), HasSubstr("Rename Modpack:;b]")));
  EXPECT_THAT(form_of("a;pack"), AllOf(Not(HasSubstr("explicit")), HasSubstr("Rename Modpack:;a\\;pack]")));

  EXPECT_EQ(rename(mod("a;pack"), "z"), "none");
  // The selection is a position in the shown list, hence get_element and not get_raw_element.
  EXPECT_EQ(mods().get_element(menu().pkgmgr.selected_mod)->path, folder / "mods/z");
}

TEST_F(Packages, AFailedRenameIsReportedAndKeepsTheSelection) {
  // Set beforehand so that a failed rename which touches the selection is noticed.
  menu().pkgmgr.selected_mod = 2;
  // The names are empty, point to another folder, hold a separator, belong to existing folders, or
  // are longer than common file systems allow.
  for (const std::string& name : Strings{"", ".", "..", "../out", "a\\b", "b", "empty", std::string(300, 'x')}) {
    EXPECT_NE(rename(mod("a;pack"), name), "none") << name;
  }
  EXPECT_TRUE(path_exists(folder / "mods/a;pack/inner"));
  EXPECT_EQ(menu().pkgmgr.selected_mod, 2);
}

}  // namespace
}  // namespace keldra
