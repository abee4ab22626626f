#pragma once

#include <optional>
#include <string_view>

#include "builtin/mainmenu/serverlistmgr.h"

namespace keldra {

/// The servers whose name or description holds a word of `text`, in any letter case, the best first.
/// Nothing when there is no search to make: without a word, or among fewer than two servers.
std::optional<ServerList> search_servers(const ServerList& servers, std::string_view text);

}  // namespace keldra
