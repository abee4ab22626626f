#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string_view>
#include <utility>

#include "runtime/pinned.h"
#include "runtime/record.h"

namespace keldra {

/// From the gravest down. `none` is the default level, which is always written.
KELDRA_ENUM(LogLevel, none, error, warning, deprecated, action, info)

/// The engine's log; any thread may write to it. A line that is not wanted is not formatted.
class Log : public Interface {
 public:
  virtual bool wants(LogLevel level) const = 0;
  virtual void write(LogLevel level, std::string_view text) = 0;
  /// A line for the terminal, past the log.
  virtual void print(std::string_view text) = 0;

  template <class... Args>
  void operator()(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (!wants(level)) return;
    // A line of the usual length is formatted without taking memory.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    write(level, {line.data(), line.size()});
  }
  template <class... Args>
  void error(fmt::format_string<Args...> format, Args&&... args) {
    (*this)(LogLevel::error, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  void warning(fmt::format_string<Args...> format, Args&&... args) {
    (*this)(LogLevel::warning, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  void action(fmt::format_string<Args...> format, Args&&... args) {
    (*this)(LogLevel::action, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  void info(fmt::format_string<Args...> format, Args&&... args) {
    (*this)(LogLevel::info, format, std::forward<Args>(args)...);
  }
};

}  // namespace keldra
