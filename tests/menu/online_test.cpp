/*
 * Checks the online tab from the single table row up to joining a server. The first tests call the
 * row and search functions directly. The Online fixture writes a server list and a favorites file,
 * opens the menu, adds the tab and switches to it; its tests then click rows and press buttons,
 * and read the page, the stored settings and the game data. Row numbers in the click events start
 * at 1 and count the section headings too.
 */
#include "builtin/fstk/tabview.h"
#include "builtin/mainmenu/common/servers.h"
#include "builtin/mainmenu/tab_online/search.h"
#include "builtin/mainmenu/tab_online/tab.h"
#include "tests/menu/menu_fixture.h"

namespace keldra {
namespace {

TEST(ServerRow, ShowsDelayCrowdingAndFlags) {
  // The first column is 0 when neither lag nor ping is known and otherwise grows from 1 to 4, with
  // lag weighing more than ping: a ping of 0.7 gives 2, a lag of 0.25 already 3. A maximum of 1000
  // is shown as 99+, a negative client count as ?, and a maximum of 0 hides the count. Damage
  // gives 1, and damage with pvp 2.
  const std::pair<ServerSpec, const char*> cases[] = {
      {{.address = " a.b ", .port = 5, .is_compatible = true}, "0,,,#ffffff,?,0,0,#ffffff,a.b:5"},
      {{.name = " x,y ", .port = 5, .lag = 0.1, .ping = 0.1, .clients = 5, .clients_max = 10, .creative = true},
       "1,,,#aaaaaa,5 / 10,1,0,#aaaaaa,x\\,y"},
      {{.ping = 0.7, .clients = 0, .clients_max = 1000, .damage = true, .is_favorite = true, .is_compatible = true},
       "2,,,,0 / 99+,0,1,#ddddaa,"},
      {{.lag = 0.25, .clients = 1, .clients_max = 0, .damage = true, .pvp = true}, "3,,,#aaaaaa,?,0,2,#aaaaaa,"},
      {{.lag = 0.3, .clients = -1, .clients_max = 5, .is_compatible = true}, "4,,,#a1e587,? / 5,0,0,#ffffff,"},
  };
  for (const auto& [spec, row] : cases) EXPECT_EQ(render_serverlist_row(spec), row);

  // The colors follow how full the server is: 12 of 20 is green, 18 yellow, 19 orange. Red is for
  // exactly full, so 21 of 20 is orange again.
  for (const auto& [clients, color] :
       {std::pair{12, "#a1e587"}, {18, "#ffdc97"}, {19, "#ffba97"}, {20, "#dd5b5b"}, {21, "#ffba97"}}) {
    EXPECT_THAT(render_serverlist_row({.clients = clients, .clients_max = 20, .is_compatible = true}),
                HasSubstr(color));
  }
}

TEST(ServerSearch, ScoresPlainKeywords) {
  // The words are a.b and xx, in any case, and the dot is an ordinary character, so aXb is not
  // found. Matches in the name and description put the second server, at 10.2 points, before the
  // first, at 2.4 for its description alone.
  const ServerList servers = {{.description = "A.B"}, {.name = "a.b a.b", .description = "xxx"}, {.name = "aXb"}};
  EXPECT_THAT(*search_servers(servers, " a.B  xx"),
              ElementsAre(testing::Field(&ServerSpec::points, 10.2), testing::Field(&ServerSpec::points, 2.4)));
  // A blank search gives no result at all, which differs from an empty list.
  EXPECT_FALSE(search_servers(servers, "  "));
  // A list of one server is not searched, although this description would match.
  EXPECT_FALSE(search_servers({servers.front()}, "a.b"));
}

/// The rows are: Favorites, Home, gone; Public Servers, Town; Incompatible Servers, Future.
class Online : public MenuFixture {
 protected:
  Online() {
    // The entry 7 is not an object and must be skipped, and the text given as ping counts as
    // unknown.
    write("online/server_list.json", R"({"list": [
        {"name": "Future", "address": "f", "port": 1, "proto_min": 43, "proto_max": 43},
        {"name": "Town", "description": "Big; busy", "address": "t", "port": 2, "proto_min": 37, "proto_max": 40},
        7, {"name": "Home", "address": "h", "port": 3, "ping": "slow"}]})");
    // Each entry holds a name, an address, a port and perhaps a description, one to a line. The
    // first has an empty name, the second uses CRLF line ends, and the last is cut short and must
    // be dropped.
    write("favorite_servers.txt", "[server]\n\ngone\n4\n\n[server]\r\nOld name\r\nh\r\n3\r\nMine\r\n[server]\nbroken");
    // The comma runs open() before main_tab(), which needs the menu to exist.
    auto& view = dynamic_cast<TabView&>((open(), main_tab()));
    view.add(make_online_tab(menu()));
    engine.submit({{"maintab", "2"}});
  }

  std::string place() const { return setting("address") + ":" + setting("remote_port"); }
  /// As a later start finds them.
  Strings stored_favorites() {
    // A new manager reads the favorites from the folder, so this shows what was saved and not what
    // the open menu holds.
    ServerListManager later(menu().core);
    Strings places;
    for (const ServerSpec& server : later.get_favorites()) {
      places.push_back(concat(server.name.value_or(""), "@", *server.address, ":", *server.port));
    }
    return places;
  }
};

TEST_F(Online, ListsServersInThreeSections) {
  // Home is listed once, under the favorites, with the name from the server list and not the
  // stored "Old name". Town's versions 37 to 40 overlap the supported 37 to 42, while Future needs
  // 43. The final 0 means that no row is selected.
  EXPECT_THAT(page, testing::StartsWith("size[15.5,7,false]real_coordinates[true]"));
  EXPECT_THAT(page, testing::EndsWith(";servers;5,#ffff00,Favorites,,,0,0,,,0,,,#ddddaa,?,0,0,#ddddaa,Home,"
                                      "0,,,#aaaaaa,?,0,0,#aaaaaa,gone:4,"
                                      "6,#4bdd42,Public Servers,,,0,0,,,0,,,#ffffff,?,0,0,#ffffff,Town,"
                                      "7,#AAAAAA,Incompatible Servers,,,0,0,,,0,,,#aaaaaa,?,0,0,#aaaaaa,Future;0]"));
  EXPECT_THAT(page, Not(HasSubstr("btn_mp_register")));

  // A list that cannot be parsed must not throw away the three servers already loaded.
  write("online/server_list.json", "not JSON");
  press("btn_mp_refresh");
  EXPECT_EQ(menu().serverlistmgr.servers.size(), 3);
}

TEST_F(Online, SelectsRowsAndRemovesFavorites) {
  // Nothing is selected yet, so this must not remove a favorite.
  press("btn_delete_favorite");
  engine.submit({{"servers", "CHG:5:1"}});
  EXPECT_THAT(page,
              AllOf(HasSubstr("te_address;;t]"), HasSubstr(";;;Big\\; busy]"), Not(HasSubstr("Remove favorite"))));

  engine.submit({{"servers", "CHG:2:1"}});
  EXPECT_THAT(page, HasSubstr("Remove favorite"));
  // The selection passes to the next favorite, gone:4. Once that is removed too, the address is
  // empty and the port is back at 30000.
  press("btn_delete_favorite");
  EXPECT_THAT(stored_favorites(), ElementsAre("@gone:4"));
  EXPECT_EQ(place(), "gone:4");
  press("btn_delete_favorite");
  EXPECT_THAT(stored_favorites(), ElementsAre());
  EXPECT_EQ(place(), ":30000");
}

TEST_F(Online, SearchesAndSelectsTheFirstRow) {
  // Enter in the search field searches and does not join. The words may match different servers,
  // Town by its description and Future by its name. Town, in row 2 below its heading, is selected,
  // and its place replaces the typed x and 1.
  press("key_enter",
        {{"key_enter_field", "te_search"}, {"te_search", "BUSY future"}, {"te_address", "x"}, {"te_port", "1"}});
  EXPECT_THAT(page, AllOf(HasSubstr("Future;2]"), Not(HasSubstr("Favorites")), HasSubstr("te_search;;BUSY future]")));
  EXPECT_EQ(place(), "t:2");
  press("btn_mp_search", {{"te_search", "nothing"}});
  EXPECT_THAT(page, HasSubstr(";servers;;0]"));
  EXPECT_EQ(place(), ":30000");
  press("btn_mp_clear");
  EXPECT_THAT(page, HasSubstr("gone:4"));
  EXPECT_EQ(engine.screen.request, MenuRequest::stay);
}

TEST_F(Online, ADoubleClickJoinsACompatibleServer) {
  // Row 4 is the Public Servers heading, which cannot be joined; row 7 is Future.
  engine.submit({{"servers", "DCL:4:1"}});
  engine.submit({{"servers", "DCL:7:1"}});
  EXPECT_EQ(take_error(),
            "Protocol version mismatch. Server enforces protocol version 43. "
            "We support protocol versions between version 37 and 42.");
  EXPECT_EQ(engine.screen.request, MenuRequest::stay);

  engine.submit({{"servers", "DCL:5:1"}, {"te_name", "me"}, {"te_pwd", "pw"}});
  EXPECT_EQ(engine.screen.request, MenuRequest::start);
  EXPECT_EQ(
      join(Strings{*gamedata.playername, *gamedata.password, *gamedata.servername, place(), setting("name")}, " "),
      "me pw Town t:2 me");
  // Joining by double click leaves the login choice unset and adds no favorite, so the two from
  // the file remain.
  EXPECT_FALSE(gamedata.allow_login_or_register);
  EXPECT_EQ(stored_favorites().size(), 2);
}

TEST_F(Online, LoggingInAddsAFavorite) {
  engine.submit({{"servers", "CHG:7:1"}});
  // The address is that of a listed server, so its protocol versions are checked and the login is
  // refused.
  press("btn_mp_login", {{"te_address", "f"}, {"te_port", "1"}});
  EXPECT_THAT(take_error(), HasSubstr("mismatch"));
  EXPECT_EQ(engine.screen.request, MenuRequest::stay);

  press("key_enter", {{"te_address", "new"}, {"te_port", "65535"}});
  EXPECT_EQ(engine.screen.request, MenuRequest::start);
  // New favorites go to the front. Future is there although its login was refused, and Home keeps
  // its stored name.
  EXPECT_THAT(stored_favorites(), ElementsAre("@new:65535", "Future@f:1", "@gone:4", "Old name@h:3"));
  // A server that is not in the list has an empty name, so the joined text begins with "any".
  EXPECT_EQ(*gamedata.servername + *gamedata.allow_login_or_register + place(), "anynew:65535");
  EXPECT_EQ(gamedata.selected_world, 0);
}

TEST_F(Online, ABadPortOrNoAddressChangesNothing) {
  settings.set_bool("enable_split_login_register", true);
  engine.submit({{"servers", "CHG:5:1"}});
  for (const char* button : {"btn_mp_login", "btn_mp_register"}) {
    for (const char* port : {"", "0", "65536", "1.5", "nan", "x"}) {
      press(button, {{"te_address", "t"}, {"te_port", port}});
      EXPECT_EQ(take_error(), "The port must be a whole number from 1 to 65535.");
    }
    // An empty address with a good port gives no error, but must not start anything either.
    press(button, {{"te_address", ""}, {"te_port", "2"}});
  }
  EXPECT_FALSE(gamedata.address);
  // This is still the place stored when row 5 was selected.
  EXPECT_EQ(place(), "t:2");

  // Registering first shows a page that names the server, and ok leaves it. With the split setting
  // on, the login button then gives "login" where it otherwise gives "any".
  press("btn_mp_register", {{"te_address", "t"}, {"te_port", "2"}});
  EXPECT_THAT(page, HasSubstr("operator of Town"));
  press("ok");
  press("btn_mp_login", {{"te_address", "t"}, {"te_port", "2"}});
  EXPECT_EQ(gamedata.allow_login_or_register, "login");
}

TEST_F(Online, DamagedFavoritesAreKeptAside) {
  // The damaged file is set aside with its text intact before a new one is written. The entries of
  // favorite_servers.txt do not come back in its place.
  write("favorite_servers.dat", "return {{address = ");
  ServerListManager(menu().core).add_favorite({.address = "a", .port = 1});
  EXPECT_THAT(stored_favorites(), ElementsAre("@a:1"));
  EXPECT_EQ(read("favorite_servers.dat.damaged"), "return {{address = ");
}

using OnlineFavorites = MenuFixture;

TEST_F(OnlineFavorites, AServerTakesOneCopyOfItsFavoriteAndTheOtherFollows) {
  write("online/server_list.json", R"({"list": [{"name": "Home", "address": "h", "port": 3}]})");
  // Both h:3 entries mean the listed server Home. It takes the place of the first, and the second
  // stays as a row of its own at the end.
  write("favorite_servers.txt", "[server]\nFirst\nh\n3\n\n[server]\n\ngone\n4\n\n[server]\nSecond\nh\n3\n\n");
  auto& view = dynamic_cast<TabView&>((open(), main_tab()));
  view.add(make_online_tab(menu()));
  engine.submit({{"maintab", "2"}});
  EXPECT_THAT(page, testing::EndsWith(";servers;5,#ffff00,Favorites,,,0,0,,,0,,,#ddddaa,?,0,0,#ddddaa,Home,"
                                      "0,,,#aaaaaa,?,0,0,#aaaaaa,gone:4,"
                                      "0,,,#aaaaaa,?,0,0,#aaaaaa,Second;0]"));
}

}  // namespace
}  // namespace keldra
