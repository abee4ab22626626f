#pragma once

#include <filesystem>

#include "engine/log.h"
#include "engine/vector.h"
#include "runtime/text.h"

namespace keldra {

using PlayerPositions = TextMap<Vector>;

/// Replaces the file with a line "x y z name" for each player, with one decimal. A failure is logged
/// and leaves the file as it was.
bool write_position_file(Log& log, const std::filesystem::path& path, const PlayerPositions& positions);

}  // namespace keldra
