#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/host.h"

namespace keldra::headless {

/// The system's clocks plus the time that has been stepped through. With a seed the system is not
/// asked at all: only steps move the time, and a run repeats exactly.
class RunClock final : public Clock {
 public:
  explicit RunClock(std::optional<std::uint64_t> seed) : seed_(seed) {}

  void advance(double seconds);

  std::int64_t get_us_time() const override;
  std::int64_t time() const override;
  double cpu_time() const override;
  std::uint64_t random_seed() const override;

 private:
  const std::optional<std::uint64_t> seed_;
  std::atomic<std::int64_t> stepped_us_ = 0;
};

}  // namespace keldra::headless
