#include "mods/beds/spawns.h"

#include "builtin/common/serialize.h"
#include "runtime/files.h"

namespace keldra::beds {
namespace {

std::optional<Vector> take_position(std::string_view& text) {
  Vector pos;
  for (double* coordinate : {&pos.x, &pos.y, &pos.z}) {
    const auto number = to_finite_number(take_word(text));
    if (!number) return std::nullopt;
    *coordinate = *number;
  }
  return pos;
}

/// Stops at the first line that does not begin with a position.
void read_lines(std::string_view text, PlayerPositions& spawn) {
  while (const auto pos = take_position(text)) {
    const std::string_view rest = text.substr(0, text.find('\n'));
    text.remove_prefix(rest.size());
    // A position without a name after it belongs to nobody.
    if (rest.size() > 1) spawn[std::string(rest.substr(1))] = *pos;
  }
}

/// Nothing unless the text is a serialized table. Entries that are no name and position are skipped.
std::optional<PlayerPositions> read_serialized(std::string_view text) {
  const Document document = deserialize(text);
  const Table* table = document.value.table();
  if (!table) return std::nullopt;

  constexpr double missing = std::numeric_limits<double>::quiet_NaN();
  PlayerPositions spawn;
  for (const auto& [key, value] : table->entries()) {
    const std::string_view name = key.text_or("");
    const Vector pos{value["x"].number_or(missing), value["y"].number_or(missing), value["z"].number_or(missing)};
    const bool fits_on_a_line = !name.empty() && name.find('\n') == std::string_view::npos;
    if (fits_on_a_line && pos.is_finite()) spawn.emplace(name, pos);
  }
  return spawn;
}

}  // namespace

Spawns::Spawns(Core& core)
    : log_(core.log),
      file_(core.server.get_worldpath() / "beds_spawns"),
      older_file_(core.server.get_worldpath() / "beds_player_spawns") {
  read_spawns();
}

void Spawns::read_spawns() {
  if (const auto older_text = read_file(older_file_)) {
    if (auto converted = read_serialized(*older_text)) {
      spawn = std::move(*converted);
      converting_ = true;
      return save_spawns();
    }
    // Set aside unread: an older file that holds no table must not empty the current one.
    retire_older_file();
  }
  read_lines(read_file(file_).value_or(""), spawn);
}

void Spawns::save_spawns() {
  if (write_position_file(log_, file_, spawn) && converting_) retire_older_file();
}

void Spawns::remove_spawns_at(Vector pos) {
  std::erase_if(spawn, [pos](const auto& entry) { return entry.second.round() == pos; });
  save_spawns();
}

void Spawns::retire_older_file() {
  converting_ = false;
  std::error_code error;
  std::filesystem::rename(older_file_, older_file_.string() + ".backup", error);
  if (error) log_.error("Failed to rename {}: {}", older_file_.string(), error.message());
}

}  // namespace keldra::beds
