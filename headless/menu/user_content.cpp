/*
 * Lists, creates and deletes what lies in the user's folder, working on the disk directly. Worlds
 * are addressed through the list that get_worlds stored last, games through a list read at each
 * call; both count from 1. Failures reach the menu as a message, a false or a null, and an empty
 * optional means success.
 */
#include "headless/menu/user_content.h"

#include <algorithm>

#include "headless/host/world_folder.h"
#include "headless/world/world_file.h"
#include "runtime/error.h"
#include "runtime/files.h"

namespace keldra::headless {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view base_game_title = "Keldra Game";

/// Whether `path` is below `root`, with the links on the way to it followed.
bool lies_inside(const fs::path& path, const fs::path& root) {
  std::error_code error;
  // Tests the parent, so that a link in last place is judged by where it lies and not by its
  // target. For "mods/a" under "mods" this gives ".", for "mods" itself "..", which is refused.
  // The last name is not covered by this and has its own check.
  const fs::path way = fs::relative(path.parent_path(), root, error);
  return !way.empty() && *way.begin() != ".." && is_plain_file_name(path.filename().string());
}

}  // namespace

const WorldSpec* UserContent::find_world(int index) const {
  // The pointer holds until get_worlds replaces the list.
  if (index < 1 || index > std::ssize(listed_worlds_)) return nullptr;
  return &listed_worlds_[static_cast<std::size_t>(index - 1)];
}

std::vector<WorldSpec> UserContent::read_worlds() const {
  std::vector<WorldSpec> worlds;
  for (const fs::path& folder : list_folders(worlds_folder())) {
    const fs::path config = folder / world_settings_name;
    // A folder without the settings file is no world and is passed over.
    if (!path_exists(config)) continue;
    worlds.push_back({.name = folder.filename(), .path = folder, .gameid = read_value(config, "gameid", base_game_id)});
  }
  return worlds;
}

std::vector<GameSpec> UserContent::get_games() const {
  std::vector<GameSpec> games{
      {.id = std::string(base_game_id), .name = std::string(base_game_title), .path = get_gamepath() / base_game_id}};
  for (const fs::path& folder : list_folders(get_gamepath())) {
    const std::string id = folder.filename();
    const fs::path config = folder / "game.conf";
    // A folder with the base game's id would list it twice and shift the indexes that create_world
    // takes.
    if (id == base_game_id || !path_exists(config)) continue;
    games.push_back({.id = id, .name = read_value(config, "title", id), .path = folder});
  }
  return games;
}

std::optional<std::string> UserContent::create_world(std::string_view name, int game_index,
                                                     const TextMap<std::string>& settings) {
  const std::vector<GameSpec> games = get_games();
  if (game_index < 1 || game_index > std::ssize(games)) return "The game is not installed";
  if (!is_plain_file_name(name)) return concat("\"", name, "\" is not a valid name for a world");
  const fs::path folder = worlds_folder() / name;
  if (path_exists(folder)) return concat("The worlds folder already holds something named \"", name, "\"");

  SettingValues values = settings;
  // Empty values are dropped before the rest is filled in. The chosen game and the modes set in
  // the host's settings then replace what the caller passed under the same keys.
  std::erase_if(values, [](const auto& setting) { return setting.second.empty(); });
  values["gameid"] = games[static_cast<std::size_t>(game_index - 1)].id;
  for (const std::string_view mode : world_modes) {
    if (const auto value = settings_.get(mode)) values[std::string(mode)] = *value;
  }
  try {
    create_world_folder(folder, values, log_);
  } catch (const Error&) {
    return concat("Failed to create the world \"", name, "\"");
  }
  return std::nullopt;
}

std::optional<std::string> UserContent::delete_world(int index) {
  const WorldSpec* world = find_world(index);
  if (!world) return "There is no such world";
  const std::string failure = concat("Failed to delete the world \"", world->name, "\": ");
  // Checked before anything is removed, as a running game still needs its files.
  if (WorldFile::is_open_elsewhere(world->path)) return failure + "it is being played";
  std::error_code error;
  fs::remove_all(world->path, error);
  return error ? std::optional(failure + error.message()) : std::nullopt;
}

bool UserContent::delete_dir(const fs::path& folder) {
  const std::array roots{get_modpath(), get_gamepath(), get_texturepath()};
  if (std::ranges::none_of(roots, [&](const fs::path& root) { return lies_inside(folder, root); })) return false;
  std::error_code error;
  // Both tests are needed: a missing folder removes 0 entries without an error, while a failure
  // returns the largest number, which is above 0 as well.
  return fs::remove_all(folder, error) > 0 && !error;
}

std::unique_ptr<Settings> UserContent::open_settings(const fs::path& file) const {
  try {
    return std::make_unique<SettingsFile>(file, log_);
  } catch (const Error& error) {
    // An unreadable file costs a warning and not the whole listing, as read_value then falls back.
    log_.warning("{}", error.what());
    return nullptr;
  }
}

std::string UserContent::read_value(const fs::path& file, std::string_view key, std::string_view fallback) const {
  const auto settings = open_settings(file);
  // A file that fails to open and a key that is absent both end in the fallback.
  return (settings ? settings->get(key) : std::nullopt).value_or(std::string(fallback));
}

}  // namespace keldra::headless
