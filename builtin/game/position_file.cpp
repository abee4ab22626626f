#include "builtin/game/position_file.h"

#include "runtime/files.h"

namespace keldra {

bool write_position_file(Log& log, const std::filesystem::path& path, const PlayerPositions& positions) {
  std::string lines;
  for (const auto& [name, pos] : positions)
    lines += fmt::format("{:.1f} {:.1f} {:.1f} {}\n", pos.x, pos.y, pos.z, name);
  const bool written = write_file_safely(path, lines);
  // The caller keeps its entries and the old file stays; the log tells the operator that the file is behind.
  if (!written) log.error("Failed to write {}", path.string());
  return written;
}

}  // namespace keldra
