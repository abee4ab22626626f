#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "runtime/text.h"

// What every fuzz target shares. A target defines `read_input`, which is given each input as text, and
// stops at the first promise that a reader breaks, so that libFuzzer keeps the input.
namespace keldra::fuzz {

/// The target's own work, once for each input.
void read_input(std::string_view text);

/// Stops the run for the current input, with what went wrong.
template <class... Args>
[[noreturn]] void fault(fmt::format_string<Args...> format, Args&&... arguments) {
  std::fputs(fmt::format(format, std::forward<Args>(arguments)...).c_str(), stderr);
  std::fputc('\n', stderr);
  __builtin_trap();
}

/// Bytes as a message can show them: printable ASCII as it is, the rest as escapes, long texts cut short.
std::string shown(std::string_view text);

/// A callback that raises an error is a fault of the game, whatever the input was.
void expect_no_mod_error(const Strings& printed);

/// A scenario reports what went wrong while it starts or stops as a failed expectation.
void expect_no_scenario_failure();

}  // namespace keldra::fuzz
