/*
 * Passes each libFuzzer input as text to the target's `read_input`, and gives targets checks that
 * end the run on a mod's error line or a failed expectation.
 */
#include "fuzz/support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace keldra::fuzz {

std::string shown(std::string_view text) {
  constexpr std::size_t longest = 300;
  std::string out;
  // The cut counts input bytes before escaping, so 300 newlines still give 1200 characters of
  // `\x0a`.
  for (const char byte : text.substr(0, longest)) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == '\\' || code == '"') {
      out += '\\';
      out += byte;
    } else if (code >= ' ' && code < 0x7f) {
      out += byte;
    } else {
      out += fmt::format("\\x{:02x}", code);
    }
  }
  return concat('"', out, text.size() > longest ? "\"..." : "\"");
}

void expect_no_mod_error(const Strings& printed) {
  for (const std::string& line : printed) {
    if (line.starts_with("error: mod ")) fault("{}", line);
  }
}

void expect_no_scenario_failure() {
  // Expectations that fail outside a running test land in the ad hoc result, and a fuzz target
  // runs no test.
  if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) fault("the game failed to start or stop");
}

}  // namespace keldra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  keldra::fuzz::read_input(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
