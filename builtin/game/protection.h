#pragma once

#include <optional>
#include <string_view>

#include "engine/vector.h"

namespace keldra {

class Core;

/// Tells the protection-violation callbacks of a refused action.
void record_protection_violation(Core& core, Vector pos, std::string_view name);

/// True, with the violation recorded, when `pos` is protected against `name`.
bool refuse_if_protected(Core& core, Vector pos, std::string_view name);

/// The first protected position on a lattice over `area`, whose points are at most `interval` apart.
std::optional<Vector> is_area_protected(Core& core, const Area& area, std::string_view name, double interval = 4);

}  // namespace keldra
