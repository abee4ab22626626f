#pragma once

#include <memory>

#include "builtin/client/register.h"

namespace keldra {

/// Leads each of the engine's events to its callback list.
std::unique_ptr<ClientEntryPoints> make_client_entry_points(const ClientCallbacks& lists);

}  // namespace keldra
