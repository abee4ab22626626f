#pragma once

#include <optional>
#include <string>

#include "builtin/mainmenu/menu.h"

namespace keldra {

/// The nine cells of a server's row in the online tab's table, joined by commas.
std::string render_serverlist_row(const ServerSpec& spec);

void common_update_cached_supp_proto(Menu& menu);

/// A server that lacks either bound counts as compatible.
bool is_server_protocol_compat(const Menu& menu, std::optional<double> proto_min, std::optional<double> proto_max);
/// The same; a refusal leaves its explanation for the error screen.
bool is_server_protocol_compat_or_error(Menu& menu, std::optional<double> proto_min, std::optional<double> proto_max);

}  // namespace keldra
