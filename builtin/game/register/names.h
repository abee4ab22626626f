#pragma once

#include <string_view>

#include "engine/mod_context.h"

namespace keldra {

/// The name under which something is stored. It must be the loading mod's name, a colon, and letters,
/// digits and underscores; a leading colon escapes the rule, and is dropped.
Name check_modname_prefix(const ModContext& mods, std::string_view name);

}  // namespace keldra
