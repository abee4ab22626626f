/*
 * Finds the installed mods by walking the mod folder, and looks up games by id or by position.
 * Each folder becomes a `Package` with the help of its settings file, and `global_mods` gets its
 * entries from that walk. The games lie in a plain vector, so a `GameSpec` pointer handed out here
 * is good only until `update_gamelist` replaces the contents.
 */
#include "builtin/mainmenu/pkgmgr.h"

#include "runtime/files.h"

namespace keldra {
namespace {

// The presence of "modpack.conf" decides the type, even if a "mod.conf" lies beside it. A "name"
// in the chosen file wins over the folder's name: a folder "tools" with the name "kq_tools" in its
// file is listed as "kq_tools".
Package read_package(const MenuContent& content, const std::filesystem::path& folder) {
  const bool is_modpack = path_exists(folder / "modpack.conf");
  const auto config = content.open_settings(folder / (is_modpack ? "modpack.conf" : "mod.conf"));
  const auto own_name = config ? config->get("name") : std::nullopt;
  return {.name = own_name.value_or(folder.filename()),
          .type = is_modpack ? PackageType::modpack : PackageType::mod,
          .path = folder,
          .is_name_explicit = own_name.has_value()};
}

std::vector<Package> read_mods(const MenuContent& content) {
  std::vector<Package> mods;
  std::vector<std::filesystem::path> folders = list_folders(content.get_modpath());
  // The list grows by the contents of modpacks. A link is not entered, since it may lead in a circle.
  for (std::size_t next = 0; next < folders.size(); ++next) {
    // Hidden folders, such as ".git", are no packages.
    if (folders[next].filename().string().starts_with('.')) continue;
    const Package& package = mods.emplace_back(read_package(content, folders[next]));
    // Adding to `folders` may move its elements, which is why the loop goes by index. `package`
    // lies in `mods`, so it stays valid until the next `emplace_back`.
    if (std::error_code error; package.type == PackageType::modpack && !is_symlink(package.path, error)) {
      insert_all(folders, list_folders(package.path));
    }
  }
  return mods;
}

}  // namespace

PackageManager::PackageManager(const MenuContent& content)
    : games(content.get_games()),
      global_mods({
          .raw = [&content] { return read_mods(content); },
          .compare = [](const Package& a, const Package& b) { return a.path < b.path; },
          .uid_match = [](const Package& mod, std::string_view name) { return mod.name == name; },
          .filter = [](const Package& mod, std::string_view part) { return mod.name.find(part) != std::string::npos; },
      }),
      content_(content) {}

FoundGame PackageManager::find_by_gameid(std::string_view id) const {
  const auto found = std::ranges::find(games, id, &GameSpec::id);
  if (found == games.end()) return {};
  // Counting from 1 leaves 0 free for "not found": the third game has offset 2 and gets index 3.
  return {.game = &*found, .index = static_cast<int>(found - games.begin()) + 1};
}

// With three games, positions 1 to 3 give a game, while 0 and 4 give null, so the index from a
// failed `find_by_gameid` may be passed in as it is.
const GameSpec* PackageManager::get_game(int position) const {
  return position >= 1 && position <= std::ssize(games) ? &games[static_cast<std::size_t>(position - 1)] : nullptr;
}

// A world whose settings cannot be opened gives an empty map, not a failure.
TextMap<std::string> PackageManager::get_worldconfig(const std::filesystem::path& world) const {
  TextMap<std::string> values;
  if (const auto config = content_.open_settings(world / world_config_name)) {
    for (const std::string& key : config->get_names()) values[key] = *config->get(key);
  }
  return values;
}

}  // namespace keldra
