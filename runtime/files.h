#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keldra {

/// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

/// Writes a temporary file beside `path` and renames it, so that a failure leaves the old content.
[[nodiscard]] bool write_file_safely(const std::filesystem::path& path, std::string_view content);

}  // namespace keldra
