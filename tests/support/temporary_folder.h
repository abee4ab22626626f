/*
 * Ties a uniquely named directory under the system's temporary path to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/error.h"
#include "runtime/pinned.h"

namespace keldra {

/// An empty folder that is removed again, with all that it holds.
class TemporaryFolder : Pinned {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "keldra-XXXXXX";
    // mkdtemp overwrites the six X's in place, so the pattern is the real name only after this
    // call.
    if (!mkdtemp(pattern.data())) fail("Cannot make a temporary folder");
    path_ = pattern;
  }

  ~TemporaryFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace keldra
