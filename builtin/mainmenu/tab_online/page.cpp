#include "builtin/mainmenu/tab_online/page.h"

#include <algorithm>
#include <vector>

#include "builtin/mainmenu/common/servers.h"

namespace keldra {
namespace {

struct Section {
  /// Its image in the first column.
  int icon = 0;
  std::string_view color{};
  std::string_view title{};
  ServerList servers{};
};

void append_section(ServerTable& table, const Section& section, const MenuCore& core) {
  if (section.servers.empty()) return;
  table.rows.push_back(concat(section.icon, ",", section.color, ",", core.fgettext(section.title), ",,,0,0,,"));
  for (const ServerSpec& server : section.servers) {
    table.rows.push_back(render_serverlist_row(server));
    table.lookup.emplace(static_cast<int>(table.rows.size()), server);
  }
}

std::string setting_text(const Menu& menu, std::string_view key) {
  return formspec_escape(menu.core.settings.get(key).value_or(""));
}

std::string search_bar(const Menu& menu, std::string_view search_for) {
  const auto button = [&](double x, std::string_view image, std::string_view id, std::string_view tooltip) {
    return concat("image_button[", x, ",0.25;0.75,0.75;", menu.image(image), ";", id, ";]",  //
                  "tooltip[", id, ";", menu.core.fgettext(tooltip), "]");
  };
  return concat("field[0.25,0.25;7,0.75;te_search;;", formspec_escape(search_for), "]",
                button(7.25, "search.png", "btn_mp_search", "Search"), button(8, "clear.png", "btn_mp_clear", "Clear"),
                button(8.75, "refresh.png", "btn_mp_refresh", "Refresh"));
}

std::string login_panel(const Menu& menu) {
  const auto label = [&](double x, double y, std::string_view text) {
    return concat("label[", x, ",", y, ";", menu.core.fgettext(text), "]");
  };
  std::string form = concat(label(10, 0.35, "Address"), label(14, 0.35, "Port"),                     //
                            "field[10,0.5;4,0.75;te_address;;", setting_text(menu, "address"), "]",  //
                            "field[14,0.5;1.25,0.75;te_port;;", setting_text(menu, "remote_port"), "]",
                            label(10, 1.6, "Server Description"), "box[10,1.85;5.25,2.7;#999999]",  //
                            label(10, 4.85, "Name"), label(12.75, 4.85, "Password"),                //
                            "field[10,5;2.75,0.75;te_name;;", setting_text(menu, "name"), "]",      //
                            "pwdfield[12.75,5;2.5,0.75;te_pwd;]",                                   //
                            "button[12.75,6;2.5,0.75;btn_mp_login;", menu.core.fgettext("Login"), "]");
  if (splits_login_and_register(menu)) {
    form += concat("button[10,6;2.5,0.75;btn_mp_register;", menu.core.fgettext("Register"), "]");
  }
  return form;
}

std::string selection_details(const Menu& menu) {
  const GameData& gamedata = menu.core.gamedata;
  std::string form;
  if (gamedata.fav.value_or(false)) {
    form += concat("tooltip[btn_delete_favorite;", menu.core.fgettext("Remove favorite"), "]",
                   "style[btn_delete_favorite;padding=6]image_button[14.75,1.3;0.5,0.5;",
                   menu.image("server_favorite_delete.png"), ";btn_delete_favorite;]");
  }
  if (gamedata.serverdescription) {
    form += concat("textarea[10,1.85;5.25,2.7;;;", formspec_escape(*gamedata.serverdescription), "]");
  }
  return form;
}

/// A column whose cells pick an image by its number; 0 is none.
std::string image_column(const Menu& menu, std::string_view tooltip, std::initializer_list<std::string_view> images) {
  std::string column = concat("image,tooltip=", menu.core.fgettext(tooltip), ",0=", menu.image("blank.png"));
  int number = 0;
  for (const std::string_view image : images) column += concat(",", ++number, "=", menu.image(image));
  return column;
}

std::string table_columns(const Menu& menu) {
  const std::string flag_layout = ",align=inline,padding=0.25,width=1.5";
  const Strings columns = {
      image_column(menu, "Ping",
                   {"server_ping_4.png", "server_ping_3.png", "server_ping_2.png", "server_ping_1.png",
                    "server_favorite.png", "server_public.png", "server_incompatible.png"}),
      "color,span=1",
      "text,align=inline",
      "color,span=1",
      "text,align=inline,width=4.25",
      image_column(menu, "Creative mode", {"server_flags_creative.png"}) + flag_layout,
      image_column(menu, "Damage / PvP", {"server_flags_damage.png", "server_flags_pvp.png"}) + flag_layout,
      "color,align=inline,span=1",
      "text,align=inline,padding=1",
  };
  return concat("tablecolumns[", join(columns, ";"), "]");
}

}  // namespace

ServerTable make_server_table(Menu& menu) {
  Section favorites{.icon = 5, .color = "#ffff00", .title = "Favorites"};
  Section compatible{.icon = 6, .color = "#4bdd42", .title = "Public Servers"};
  Section incompatible{.icon = 7, .color = kq_color_grey, .title = "Incompatible Servers"};

  const std::optional<ServerList>& search_result = menu.menudata.search_result;
  const ServerList& all_favorites = menu.serverlistmgr.get_favorites();
  // Each server takes only the first favourite at its place; the others, a second copy too, follow them.
  std::vector<bool> taken(all_favorites.size(), false);
  for (ServerSpec server : search_result ? *search_result : menu.serverlistmgr.servers) {
    const auto favorite = std::ranges::find_if(
        all_favorites, [&](const ServerSpec& candidate) { return candidate.is_at_same_place(server); });
    server.is_favorite = favorite != all_favorites.end();
    if (server.is_favorite) taken[static_cast<std::size_t>(favorite - all_favorites.begin())] = true;
    server.is_compatible = is_server_protocol_compat(menu, server.proto_min, server.proto_max);
    Section& by_protocol = server.is_compatible ? compatible : incompatible;
    (server.is_favorite ? favorites : by_protocol).servers.push_back(std::move(server));
  }
  if (!search_result) {
    for (std::size_t index = 0; index < all_favorites.size(); ++index) {
      if (!taken[index]) favorites.servers.push_back(all_favorites[index]);
    }
  }

  ServerTable table;
  for (const Section* section : {&favorites, &compatible, &incompatible}) append_section(table, *section, menu.core);
  return table;
}

std::string online_page_body(const Menu& menu, const OnlineTabData& tabdata) {
  return concat(search_bar(menu, tabdata.search_for), login_panel(menu),
                tabdata.selected ? selection_details(menu) : "", table_columns(menu), "table[0.25,1;9.25,5.75;servers;",
                join(tabdata.table.rows, ","), ";", tabdata.selected.value_or(0), "]");
}

bool splits_login_and_register(const Menu& menu) {
  return menu.core.settings.get_bool("enable_split_login_register", false);
}

}  // namespace keldra
