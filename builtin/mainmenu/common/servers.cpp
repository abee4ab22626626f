#include "builtin/mainmenu/common/servers.h"

namespace keldra {
namespace {

constexpr std::string_view greyed_out = "#aaaaaa";
constexpr double largest_shown_count = 999;

std::string name_cell(const ServerSpec& spec) {
  if (spec.name) return formspec_escape(trim(*spec.name));
  if (!spec.address) return {};
  return formspec_escape(trim(*spec.address)) + (spec.port ? concat(":", *spec.port) : "");
}

std::string_view name_color(const ServerSpec& spec) {
  if (!spec.is_compatible) return greyed_out;
  return spec.is_favorite ? "#ddddaa" : "#ffffff";
}

/// From 1 for the shortest delay to 4; 0 when it is not known.
int ping_level(const ServerSpec& spec) {
  if (!spec.lag && !spec.ping) return 0;
  const double delay = spec.lag.value_or(0) * 1000 + spec.ping.value_or(0) * 250;
  int level = 1;
  for (const double bound : {125, 175, 250}) level += delay > bound ? 1 : 0;
  return level;
}

std::string_view crowding_color(double clients, double clients_max) {
  const double percent = 100 * clients / clients_max;
  if (clients == 0) return "";
  if (percent <= 60) return "#a1e587";
  if (percent <= 90) return "#ffdc97";
  return percent == 100 ? "#dd5b5b" : "#ffba97";
}

std::string client_count(double count) {
  if (count > largest_shown_count) return "99+";
  return count >= 0 ? number_text(count) : "?";
}

/// The colour and the text.
std::string player_cells(const ServerSpec& spec) {
  if (!spec.clients || spec.clients_max.value_or(0) <= 0) return concat(name_color(spec), ",?");
  return concat(spec.is_compatible ? crowding_color(*spec.clients, *spec.clients_max) : greyed_out, ",",
                client_count(*spec.clients), " / ", client_count(*spec.clients_max));
}

int damage_level(const ServerSpec& spec) {
  if (spec.pvp) return 2;
  return spec.damage ? 1 : 0;
}

}  // namespace

std::string render_serverlist_row(const ServerSpec& spec) {
  return concat(ping_level(spec), ",,,", player_cells(spec), ",", spec.creative ? 1 : 0, ",", damage_level(spec), ",",
                name_color(spec), ",", name_cell(spec));
}

void common_update_cached_supp_proto(Menu& menu) {
  const MenuNetwork& network = menu.core.network;
  menu.supported_protocols = {.min = network.get_min_supp_proto(), .max = network.get_max_supp_proto()};
}

bool is_server_protocol_compat(const Menu& menu, std::optional<double> proto_min, std::optional<double> proto_max) {
  if (!proto_min || !proto_max) return true;
  return menu.supported_protocols.min <= *proto_max && menu.supported_protocols.max >= *proto_min;
}

bool is_server_protocol_compat_or_error(Menu& menu, std::optional<double> proto_min, std::optional<double> proto_max) {
  if (is_server_protocol_compat(menu, proto_min, proto_max)) return true;

  const std::string_view theirs = proto_min == proto_max ? "Server enforces protocol version $1. "
                                                         : "Server supports protocol versions between $1 and $2. ";
  const auto [min, max] = menu.supported_protocols;
  const std::string_view ours =
      min == max ? "We only support protocol version $1." : "We support protocol versions between version $1 and $2.";
  MenuCore& core = menu.core;
  core.gamedata.errormessage = core.fgettext_ne("Protocol version mismatch. ") +
                               core.fgettext_ne(theirs, *proto_min, *proto_max) + core.fgettext_ne(ours, min, max);
  return false;
}

}  // namespace keldra
