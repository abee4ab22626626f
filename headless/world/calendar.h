#pragma once

#include "headless/world/world_file.h"

namespace keldra::headless {

/// Spans of game time that differ by less than this count as equal.
inline constexpr double time_tolerance = 1e-6;

/// The time of one world, which passes only in steps and lasts over restarts.
class Calendar : Pinned {
 public:
  explicit Calendar(WorldFile& file);

  /// `time_speed` is how many seconds of the day pass in one second.
  void advance(double dtime, double time_speed);
  void save();

  /// Seconds since the world was made.
  double now() const { return now_; }
  double since(double moment) const;

  double timeofday() const { return timeofday_; }
  void set_timeofday(double fraction);
  int day_count() const { return day_count_; }

  /// How often the world has been opened, this time included.
  int run_number() const { return run_number_; }

 private:
  WorldFile& file_;
  double now_ = 0;
  double timeofday_ = 0.5;
  int day_count_ = 0;
  int run_number_ = 1;
};

}  // namespace keldra::headless
