#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/log.h"
#include "runtime/text.h"

namespace keldra::app {

KELDRA_ENUM(Mode, play, menu, client)

/// What only `play` is told.
struct PlayOptions {
  std::filesystem::path world{};
  bool server = false;
  Strings without{};
};

/// The command line, with the default paths filled in.
struct Options {
  Mode mode = Mode::play;
  std::filesystem::path user{};
  std::filesystem::path config{};
  TextMap<std::string> settings{};
  std::optional<std::uint64_t> seed{};
  LogLevel log_level = LogLevel::action;
  /// Standard input when there is none.
  std::optional<std::filesystem::path> script{};
  PlayOptions play{};
};

/// Fails for a bad option. Nothing when the help was asked for, which it then prints.
std::optional<Options> parse_options(Strings arguments);

}  // namespace keldra::app
