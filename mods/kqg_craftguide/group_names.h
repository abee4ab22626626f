#pragma once

#include <string>

#include "runtime/name.h"

namespace keldra::kqg_craftguide {

/// What a player is told of an ingredient that may be any item of these groups.
std::string describe_groups(Names groups);

}  // namespace keldra::kqg_craftguide
