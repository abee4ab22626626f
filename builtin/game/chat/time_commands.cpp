/*
 * Shows and sets the time of day, which the server holds as a fraction of a day. Typed text is
 * read either as a clock time or as a number of units, 24000 to the day; both are brought into one
 * day, turned into a fraction and passed to the one function that sets and logs it. Reading the
 * time is open to callers without the privilege that setting it needs.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"
#include "runtime/pattern.h"

namespace keldra {
namespace {

constexpr double units_per_day = 24000;
constexpr int minutes_per_day = 24 * 60;

/// `value` brought into the range from 0 up to `period`, however large it is.
double wrap(double value, double period) { return floored_mod(std::fmod(value, period), period); }

// The fraction 0.25 gives 360, which callers print as 6:00. A fraction a hair below 1 can reach
// 1440 once the slack is added, and the remainder turns that into minute 0.
int minute_of_day(double fraction) {
  // A time that was set in minutes must not read as the minute before.
  constexpr double rounding_slack = 1e-9;
  return clamp_to(fraction * minutes_per_day + rounding_slack) % minutes_per_day;
}

CommandResult invalid_time() { return refuse("Invalid time (must be between 0 and 24000)."); }

CommandResult change_time(Core& core, std::string_view caller, double fraction, std::string_view as_logged) {
  core.server.set_timeofday(fraction);
  core.log.action("{} sets time to {}", caller, as_logged);
  return answer("Time of day changed.");
}

CommandResult set_in_units(Core& core, std::string_view caller, std::string_view text) {
  // The present time goes in as units, so a relative number has a base to count from. At 23000, an
  // advance of 2000 makes 25000, which wraps to 1000 and is stored as 1000 / 24000.
  const auto given = parse_relative_number(text, core.server.get_timeofday() * units_per_day);
  if (!given) return invalid_time();
  const double units = wrap(*given, units_per_day);
  return change_time(core, caller, units / units_per_day, number_text(units));
}

struct ClockText {
  bool relative = false;
  bool negative = false;
  double hour = 0;
  double minute = 0;
};

std::optional<ClockText> read_clock(std::string_view text) {
  const auto match = find_pattern(text, "^(~?)(%-?)(%d+):(%d+)$");
  if (!match) return std::nullopt;
  const auto& parts = match->captures;
  return ClockText{.relative = !parts[0].empty(),
                   .negative = !parts[1].empty(),
                   .hour = to_number(parts[2]).value_or(0),
                   .minute = to_number(parts[3]).value_or(0)};
}

CommandResult set_by_clock(Core& core, std::string_view caller, const ClockText& clock) {
  // A relative time is an offset, so its hours may exceed 23; its minutes are still held to 59.
  if (!clock.relative && clock.hour > 23) return refuse("Invalid hour (must be between 0 and 23 inclusive).");
  if (clock.minute > 59) return refuse("Invalid minute (must be between 0 and 59 inclusive).");
  const double minutes = clock.hour * 60 + clock.minute;
  // A very long run of digits can read as infinity, and its remainder would be NaN.
  if (!std::isfinite(minutes)) return invalid_time();

  // "~-1:30" typed at 1:00 is 90 minutes, or 0.0625 of a day; subtracting it falls below 0 and
  // wraps to about 0.979, which is 23:30.
  double fraction = wrap(minutes, minutes_per_day) / minutes_per_day;
  if (clock.relative) fraction = wrap(core.server.get_timeofday() + (clock.negative ? -fraction : fraction), 1);
  const int minute = minute_of_day(fraction);
  return change_time(core, caller, fraction, fmt::format("{}:{:02}", minute / 60, minute % 60));
}

CommandResult time_of_day(Core& core, std::string_view caller, std::string_view param) {
  if (param.empty()) {
    const int minute = minute_of_day(core.server.get_timeofday());
    return answer("Current time is @1:@2.", minute / 60, fmt::format("{:02}", minute % 60));
  }
  // The table row names no privilege because the same command also shows the time, so the check
  // for setting it has to stand here.
  if (!core.has_privilege(caller, "settime")) {
    return refuse("You don't have permission to run this command (missing privilege: @1).", "settime");
  }
  const auto clock = read_clock(param);
  return clock ? set_by_clock(core, caller, *clock) : set_in_units(core, caller, param);
}

CommandResult days(Core& core, std::string_view /*caller*/, std::string_view /*param*/) {
  return answer("Current day is @1.", core.server.get_day_count());
}

constexpr CommandRow commands[] = {
    {.name = "time",
     .params = "[<0..23>:<0..59> | <0..24000>]",
     .description = "Show or set time of day",
     .run = time_of_day},
    {.name = "days", .description = "Show day count since world creation", .run = days},
};

}  // namespace

void register_time_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
