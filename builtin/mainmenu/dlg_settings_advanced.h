#pragma once

#include <filesystem>

#include "builtin/mainmenu/settings_example.h"

namespace keldra {

/// Writes "keldra.conf.example" and then "src/settings_translation_file.cpp", by default in the working
/// directory. Fails with the name of a file that cannot be written, and the reason.
void generate_settings_files(const SettingsList& settings, const std::filesystem::path& folder = {});

}  // namespace keldra
