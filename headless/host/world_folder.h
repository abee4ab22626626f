#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "headless/host/main_settings.h"

namespace keldra::headless {

inline constexpr std::string_view base_game_id = "keldra";
inline constexpr std::string_view world_settings_name = "world.kq";

/// The settings that a world keeps as its own from its creation on.
inline constexpr std::array<std::string_view, 2> world_modes{"creative_mode", "enable_damage"};

/// Makes the folder, and writes `values` into its `world.kq`. Fails when it cannot.
void create_world_folder(const std::filesystem::path& folder, const SettingValues& values, Log& log);

/// Lays the world's own settings over those of the settings file. A world that has none yet is
/// created first, with the modes that are not only for this run.
void apply_world_settings(const std::filesystem::path& folder, MainSettings& settings, Log& log);

}  // namespace keldra::headless
