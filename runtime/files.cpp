/*
 * Wraps file access so that failures come back as values: an empty optional, false, or a shorter
 * list.
 */
#include "runtime/files.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace keldra {

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string content;
  std::array<char, 8192> chunk{};
  // The last block is usually short, which makes read fail although bytes arrived; gcount catches
  // them. A file of 10000 bytes comes as 8192 and then 1808.
  while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
    content.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
  }
  // A file that did not open never reaches its end, so it is told apart from an empty one, which
  // gives an empty string.
  if (!file.eof() || file.bad()) return std::nullopt;
  return content;
}

bool write_file_safely(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file << content;
  // Closing flushes the buffer, so a late write error shows in `file` before the rename can
  // replace the old content.
  file.close();

  std::error_code error;
  if (file) std::filesystem::rename(temporary, path, error);
  if (file && !error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

std::vector<std::filesystem::path> list_folders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (std::error_code unreadable; entry->is_directory(unreadable)) folders.push_back(entry->path());
  }
  std::ranges::sort(folders);
  return folders;
}

bool path_exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool is_plain_file_name(std::string_view name) {
  // Unsigned, so that bytes from 128 up, as in UTF-8 names, do not count as control characters.
  const auto is_forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, is_forbidden);
}

}  // namespace keldra
