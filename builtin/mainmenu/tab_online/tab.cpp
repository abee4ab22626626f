#include "builtin/mainmenu/tab_online/tab.h"

#include "builtin/mainmenu/common/servers.h"
#include "builtin/mainmenu/dlg_register.h"
#include "builtin/mainmenu/tab_online/page.h"
#include "builtin/mainmenu/tab_online/search.h"

namespace keldra {
namespace {

constexpr std::string_view table_name = "servers";
constexpr int default_port = 30000;
/// The one below the first divider.
constexpr int first_server_row = 2;

class OnlineTab final : public Tab {
 public:
  explicit OnlineTab(Menu& menu)
      : Tab("online", menu.core.fgettext("Join Game")), menu_(menu), core_(menu.core), gamedata_(core_.gamedata) {}

  TabPage cbf_formspec(TabView& /*view*/) override {
    common_update_cached_supp_proto(menu_);
    tabdata_.table = make_server_table(menu_);
    return {.body = online_page_body(menu_, tabdata_), .header = "size[15.5,7,false]real_coordinates[true]"};
  }

  bool cbf_button_handler(TabView& view, const FormFields& fields) override {
    if (const auto player_name = fields.get("te_name")) {
      gamedata_.playername = *player_name;
      core_.settings.set("name", *player_name);
    }
    if (handle_table_event(fields)) return true;
    if (fields.contains("btn_delete_favorite")) return delete_selected_favorite();
    return handle_search_bar(fields) || handle_login_panel(view, fields);
  }

  void on_change(TabChange type, std::string_view /*old_tab*/, std::string_view /*new_tab*/) override {
    if (type != TabChange::leave) menu_.serverlistmgr.sync();
  }

 private:
  const ServerSpec* server_in(int row) const { return find_in(tabdata_.table.lookup, row); }
  int row_on_screen() const { return core_.screen.get_table_index(table_name).value_or(0); }

  bool handle_table_event(const FormFields& fields) {
    const TableEvent event = explode_table_event(fields.get(table_name));
    const int row = clamp_to(event.row);
    const ServerSpec* server = server_in(row);
    if (!server) return false;
    if (event.type == "DCL") join_by_double_click(*server, fields);
    if (event.type == "CHG") set_selected_server(row, server);
    return event.type == "DCL" || event.type == "CHG";
  }

  bool delete_selected_favorite() {
    const int row = row_on_screen();
    const ServerSpec* server = server_in(row);
    if (!server) return false;
    menu_.serverlistmgr.delete_favorite(*server);
    // The next server moves up into this row.
    set_selected_server(row, server_in(row + 1));
    return true;
  }

  bool handle_search_bar(const FormFields& fields) {
    if (fields.contains("btn_mp_clear")) {
      search("");
    } else if (fields.contains("btn_mp_search") || fields.get("key_enter_field") == "te_search") {
      search(fields.get("te_search").value_or(""));
    } else if (fields.contains("btn_mp_refresh")) {
      menu_.serverlistmgr.sync();
    } else {
      return false;
    }
    return true;
  }

  void search(std::string_view text) {
    tabdata_.search_for = text;
    menu_.menudata.search_result = search_servers(menu_.serverlistmgr.servers, text);
    if (!menu_.menudata.search_result) return;
    tabdata_.table = make_server_table(menu_);
    set_selected_server(first_server_row, server_in(first_server_row));
  }

  bool handle_login_panel(TabView& view, const FormFields& fields) {
    const bool logs_in = fields.contains("btn_mp_login") || fields.contains("key_enter");
    const std::string address(fields.get("te_address").value_or(""));
    const auto port_text = fields.get("te_port");
    if (!(logs_in || fields.contains("btn_mp_register")) || address.empty() || !port_text) return false;

    const ServerSpec typed{.address = address, .port = parse_port(*port_text)};
    const ServerSpec* listed = server_in(row_on_screen());
    if (listed && !listed->is_at_same_place(typed)) listed = nullptr;

    if (!typed.port) {
      gamedata_.errormessage = core_.fgettext_ne("The port must be a whole number from 1 to 65535.");
    } else if (logs_in) {
      log_in(listed ? *listed : typed, listed != nullptr, fields);
    } else if (!listed || accepts_protocol_of(*listed)) {
      create_register_dialog(menu_, address, *typed.port, listed).open_from(view);
    }
    return true;
  }

  void log_in(const ServerSpec& server, bool is_listed, const FormFields& fields) {
    gamedata_.password = fields.get("te_pwd");
    gamedata_.allow_login_or_register = splits_login_and_register(menu_) ? "login" : "any";
    aim_at(server, fields);
    if (!is_listed) gamedata_.servername = gamedata_.serverdescription = "";
    clear_selection();
    menu_.serverlistmgr.add_favorite(server);
    if (accepts_protocol_of(server)) connect(server);
  }

  void join_by_double_click(const ServerSpec& server, const FormFields& fields) {
    if (!accepts_protocol_of(server)) return;
    if (const auto password = fields.get("te_pwd")) gamedata_.password = *password;
    aim_at(server, fields);
    if (server.address && server.port) connect(server);
  }

  void aim_at(const ServerSpec& server, const FormFields& fields) {
    gamedata_.playername = fields.get("te_name");
    gamedata_.selected_world = 0;
    gamedata_.address = server.address;
    gamedata_.port = server.port;
    gamedata_.servername = server.name;
    gamedata_.serverdescription = server.description;
  }

  void connect(const ServerSpec& server) {
    fill_address_fields(*server.address, *server.port);
    core_.screen.start();
  }

  bool accepts_protocol_of(const ServerSpec& server) {
    return is_server_protocol_compat_or_error(menu_, server.proto_min, server.proto_max);
  }

  void set_selected_server(int row, const ServerSpec* server) {
    if (!server) return clear_selection();
    gamedata_.serverdescription = server->description;
    gamedata_.fav = menu_.serverlistmgr.is_favorite(*server);
    if (server->address && server->port) fill_address_fields(*server->address, *server->port);
    tabdata_.selected = row;
  }

  void clear_selection() {
    tabdata_.selected.reset();
    fill_address_fields("", default_port);
  }

  void fill_address_fields(std::string_view address, int port) {
    core_.settings.set("address", address);
    core_.settings.set("remote_port", number_text(port));
  }

  Menu& menu_;
  MenuCore& core_;
  GameData& gamedata_;
  OnlineTabData tabdata_;
};

}  // namespace

std::unique_ptr<Tab> make_online_tab(Menu& menu) { return std::make_unique<OnlineTab>(menu); }

}  // namespace keldra
