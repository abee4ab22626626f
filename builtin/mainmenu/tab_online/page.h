#pragma once

#include <map>
#include <optional>
#include <string>

#include "builtin/mainmenu/menu.h"

namespace keldra {

/// The rows of the server table, in sections that each begin with a divider row.
struct ServerTable {
  Strings rows{};
  /// By row number, counted from 1; dividers have no entry.
  std::map<int, ServerSpec> lookup{};
};

/// Of the search result while there is one, else of the public list and the favourites.
ServerTable make_server_table(Menu& menu);

/// What the online tab keeps between calls.
struct OnlineTabData {
  std::string search_for{};
  std::optional<int> selected{};
  /// As it was last drawn.
  ServerTable table{};
};

std::string online_page_body(const Menu& menu, const OnlineTabData& tabdata);

/// Whether logging in and registering have a button each.
bool splits_login_and_register(const Menu& menu);

}  // namespace keldra
