#pragma once

#include "engine/menu.h"

namespace keldra::headless {

/// The worlds and packages in the user's folder. The base game is part of the program, and always the first.
class UserContent final : public MenuContent {
 public:
  UserContent(const std::filesystem::path& user_folder, const Host& host)
      : user_(std::filesystem::absolute(user_folder)), log_(host.log), settings_(host.settings) {}

  /// By its index in the list that the menu was given last; null when there is none.
  const WorldSpec* find_world(int index) const;
  /// The folders of "worlds" that hold a "world.kq", sorted by name.
  std::vector<WorldSpec> read_worlds() const;

  std::vector<GameSpec> get_games() const override;
  std::vector<WorldSpec> get_worlds() override { return listed_worlds_ = read_worlds(); }
  std::optional<std::string> create_world(std::string_view name, int game_index,
                                          const TextMap<std::string>& settings) override;
  std::optional<std::string> delete_world(int index) override;
  bool delete_dir(const std::filesystem::path& folder) override;
  std::unique_ptr<Settings> open_settings(const std::filesystem::path& file) const override;

  std::filesystem::path get_user_path() const override { return user_; }
  std::filesystem::path get_modpath() const override { return user_ / "mods"; }
  std::filesystem::path get_gamepath() const override { return user_ / "games"; }
  std::filesystem::path get_texturepath() const override { return user_ / "textures"; }
  /// Images are only names here, so this leads nowhere.
  std::filesystem::path get_texturepath_share() const override { return "textures"; }

 private:
  std::filesystem::path worlds_folder() const { return user_ / "worlds"; }
  std::string read_value(const std::filesystem::path& file, std::string_view key, std::string_view fallback) const;

  std::filesystem::path user_;
  Log& log_;
  const Settings& settings_;
  /// Kept, so that an index still means the same world when another program has added one.
  std::vector<WorldSpec> listed_worlds_;
};

}  // namespace keldra::headless
