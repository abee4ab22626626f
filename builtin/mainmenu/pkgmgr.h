#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/common/filterlist.h"
#include "engine/menu.h"

namespace keldra {

enum class PackageType { mod, modpack, game, texture_pack };

struct Package {
  std::string name{};
  PackageType type = PackageType::mod;
  std::filesystem::path path{};
  /// Whether its own settings file names it; otherwise it goes by its folder's name.
  bool is_name_explicit = false;

  std::filesystem::path parent_dir() const { return path.parent_path(); }
  std::string dir_name() const { return path.filename(); }
};

struct FoundGame {
  /// Null when there is none.
  const GameSpec* game = nullptr;
  /// Its position in `games`, counted from 1.
  int index = 0;
};

/// Knows the installed games and mods.
class PackageManager : Pinned {
 public:
  explicit PackageManager(const MenuContent& content);

  /// In the engine's order.
  std::vector<GameSpec> games;
  /// The mods and modpacks, also those inside modpacks, by their names.
  FilterList<Package> global_mods;
  /// A position in `global_mods`.
  int selected_mod = 0;

  FoundGame find_by_gameid(std::string_view id) const;
  const GameSpec* get_game(int position) const;
  /// The values in a world's "world.kq".
  TextMap<std::string> get_worldconfig(const std::filesystem::path& world) const;

  void update_gamelist() { games = content_.get_games(); }
  void refresh_globals() { global_mods.refresh(); }

 private:
  const MenuContent& content_;
};

inline constexpr std::string_view world_config_name = "world.kq";

}  // namespace keldra
