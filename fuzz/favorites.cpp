// The menu's favourite servers, in the file it writes and in the older file of five lines a server.
#include "builtin/mainmenu/core.h"
#include "builtin/mainmenu/serverlistmgr.h"
#include "fuzz/support.h"
#include "headless/menu/menu_host.h"
#include "tests/support/test_host.h"

namespace keldra::fuzz {
namespace {

constexpr std::string_view favorites_file = "favorite_servers.dat";
constexpr std::string_view older_file = "favorite_servers.txt";

/// The menu's core on a user folder of its own, without the menu.
struct MenuOnDisk {
  TestHost host;
  headless::MenuHost engine{host.folder, host.host};
  MenuCore core{engine.menu_engine()};

  void lay_out(std::string_view file, std::string_view text) {
    std::error_code ignored;
    for (const std::string_view name : {favorites_file, older_file}) {
      std::filesystem::remove(host.folder / name, ignored);
    }
    std::filesystem::remove(host.folder / concat(favorites_file, ".damaged"), ignored);
    host.write(file, text);
  }
};

/// What a favourite keeps of a server.
auto kept(const ServerSpec& server) { return std::tuple(server.name, server.description, server.address, server.port); }

/// A favourite added to those read goes first, in the place of any at its address, and all come back
/// from the file, whatever bytes their texts hold.
void check_favorites_come_back(MenuCore& core, ServerListManager& manager) {
  const ServerSpec added{.name = "Added", .address = "added", .port = 1};
  std::vector expected{kept(added)};
  for (const ServerSpec& server : manager.get_favorites()) {
    if (!server.is_at_same_place(added)) expected.push_back(kept(server));
  }
  manager.add_favorite(added);

  std::vector<decltype(kept(added))> stored;
  ServerListManager later(core);
  for (const ServerSpec& server : later.get_favorites()) stored.push_back(kept(server));
  if (stored != expected) {
    fault("of {} favourites stored, {} come back, not all as they were", expected.size(), stored.size());
  }
}

}  // namespace

/// The input is tried as either file.
void read_input(std::string_view text) {
  static MenuOnDisk menu;

  menu.lay_out(favorites_file, text);
  ServerListManager current(menu.core);
  check_favorites_come_back(menu.core, current);

  menu.lay_out(older_file, text);
  ServerListManager older(menu.core);
  for (const ServerSpec& server : older.get_favorites()) {
    if (!server.address || !server.port) fault("an older favourite has no address or no port");
  }
  check_favorites_come_back(menu.core, older);
  (void)menu.host.take_log();
}

}  // namespace keldra::fuzz
