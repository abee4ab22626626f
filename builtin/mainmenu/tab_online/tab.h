#pragma once

#include <memory>

#include "builtin/fstk/tabview.h"
#include "builtin/mainmenu/menu.h"

namespace keldra {

/// The Join Game tab, which lists, searches and joins servers. The standard menu does not add it.
std::unique_ptr<Tab> make_online_tab(Menu& menu);

}  // namespace keldra
