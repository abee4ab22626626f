/*
 * Restores a world's clock from one record when constructed and moves it on in steps. Nothing is
 * stored until save, which must write the four values in the order in which the constructor reads
 * them.
 */
#include "headless/world/calendar.h"

#include "headless/world/bytes.h"

namespace keldra::headless {
namespace {

constexpr std::string_view record_key = "calendar";
constexpr double seconds_per_day = 24 * 60 * 60;

/// Rounding every sum keeps twenty steps of 0.05 at exactly one second.
double to_whole_nanoseconds(double seconds) { return std::round(seconds * 1e9) / 1e9; }

}  // namespace

Calendar::Calendar(WorldFile& file) : file_(file) {
  const auto record = file.read(Shelf::world, record_key);
  if (!record) return;
  ByteReader in(*record);
  now_ = in.number();
  set_timeofday(in.number());
  day_count_ = in.count();
  // The record holds the previous run's number. Adding 1.0 makes the sum a double, so it cannot
  // overflow.
  run_number_ = clamp_to(in.count() + 1.0);
}

void Calendar::save() {
  ByteWriter out;
  out.number(now_);
  out.number(timeofday_);
  out.count(day_count_);
  out.count(run_number_);
  file_.write(Shelf::world, record_key, out.bytes());
}

void Calendar::advance(double dtime, double time_speed) {
  now_ = to_whole_nanoseconds(now_ + dtime);
  const double days = timeofday_ + std::max(0.0, time_speed) / seconds_per_day * dtime;
  // With the time at 0.9 and a step worth 0.3 days, days is 1.2: one day is counted and 0.2
  // remains.
  day_count_ = clamp_to(day_count_ + std::floor(days));
  set_timeofday(days);
}

double Calendar::since(double moment) const { return to_whole_nanoseconds(now_ - moment); }

void Calendar::set_timeofday(double fraction) {
  if (std::isfinite(fraction)) timeofday_ = floored_mod(fraction, 1.0);
}

}  // namespace keldra::headless
