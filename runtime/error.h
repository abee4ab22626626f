#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace keldra {

/// The one exception of the game layer. It stops a start-up; during play the engine catches it,
/// reports it with the name of the mod that was running, and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace keldra
