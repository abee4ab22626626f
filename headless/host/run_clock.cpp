/*
 * Adds the stepped time to either the system's clocks or, in a seeded run, to fixed starting
 * points, so that every reading there follows from the steps alone.
 */
#include "headless/host/run_clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace keldra::headless {
namespace {

constexpr std::int64_t us_per_second = 1'000'000;
/// Leaves room to add the system's time without overflow.
constexpr std::int64_t max_stepped_us = std::int64_t{1} << 61;
/// Where a seeded run begins: 2020-01-01, 00:00 UTC.
constexpr std::int64_t seeded_epoch = 1'577'836'800;

std::int64_t system_us() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

}  // namespace

void RunClock::advance(double seconds) {
  const auto us = clamp_to<std::int64_t>(std::round(seconds * us_per_second));
  // A negative step adds nothing, and the sum stops at the maximum instead of overflowing. A step
  // of 0.05 seconds adds 50,000.
  stepped_us_ += std::clamp<std::int64_t>(us, 0, max_stepped_us - stepped_us_);
}

std::int64_t RunClock::get_us_time() const { return (seed_ ? 0 : system_us()) + stepped_us_; }

std::int64_t RunClock::time() const {
  // The division drops the unfinished second: 2,500,000 stepped microseconds add 2.
  return (seed_ ? seeded_epoch : std::time(nullptr)) + stepped_us_ / us_per_second;
}

double RunClock::cpu_time() const {
  if (seed_) return static_cast<double>(stepped_us_) / us_per_second;
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

std::uint64_t RunClock::random_seed() const {
  if (seed_) return *seed_;
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace keldra::headless
