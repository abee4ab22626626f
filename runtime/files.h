#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keldra {

/// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

/// Writes a temporary file beside `path` and renames it, so that a failure leaves the old content.
[[nodiscard]] bool write_file_safely(const std::filesystem::path& path, std::string_view content);

/// The folders in `folder`, sorted by name; none when it cannot be read.
std::vector<std::filesystem::path> list_folders(const std::filesystem::path& folder);

/// Whether anything is at `path`, even a link that leads nowhere.
bool path_exists(const std::filesystem::path& path);

/// Whether `name` stays inside the folder that it is joined to: it is not empty, "." or "..", and has
/// neither a separator nor a control character.
bool is_plain_file_name(std::string_view name);

}  // namespace keldra
