#pragma once

#include <filesystem>
#include <mutex>

#include "headless/host/line_log.h"
#include "headless/host/main_settings.h"
#include "headless/host/run_clock.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "tests/support/temporary_folder.h"

namespace keldra {

/// What every environment needs of the engine, in a user folder of its own.
class TestHost : Pinned {
 public:
  /// The lines logged or printed since the last call, such as "INFO: ...".
  Strings take_log() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(lines_, {});
  }

  /// Writes a file below the user folder.
  void write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((folder / file).parent_path());
    if (!write_file_safely(folder / file, content)) fail("cannot write {}", file.string());
  }
  std::string read(const std::filesystem::path& file) const { return read_file(folder / file).value_or(""); }

 private:
  headless::LineLog::Sink sink() {
    return [this](std::string_view prefix, std::string_view text) {
      const std::scoped_lock lock(mutex_);
      lines_.push_back(concat(prefix, text));
    };
  }

  TemporaryFolder temporary_;
  std::mutex mutex_;
  Strings lines_;

 public:
  const std::filesystem::path folder = temporary_.path();
  headless::LineLog log{LogLevel::info, sink(), sink()};
  headless::MainSettings settings{folder / "keldra.conf", {}, log};
  headless::RunClock clock{1};
  ModContext mods;
  const Host host{.log = log, .settings = settings, .clock = clock, .mods = mods};
};

}  // namespace keldra
