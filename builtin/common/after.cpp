/*
 * Keeps pending jobs in an unordered vector and compares them with a clock that run_timers moves
 * on. The earliest due time is cached, so a step with nothing due ends without a walk.
 */
#include "builtin/common/after.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "runtime/error.h"

namespace keldra {

void Timers::JobHandle::cancel() const {
  if (const auto job = job_.lock()) job->function = nullptr;
}

Timers::JobHandle Timers::after(double delay, std::function<void()> function) {
  // A job due at NaN would never be waited for, and would run whenever another job fell due.
  if (std::isnan(delay) || !function) fail("Invalid keldra.after invocation");
  jobs_.push_back(std::make_shared<Job>(Job{std::move(function), now_ + delay, mods_.get_last_run_mod()}));
  next_due_ = std::min(next_due_, jobs_.back()->expire);
  return JobHandle(jobs_.back());
}

void Timers::run_timers(double dtime) {
  now_ += dtime;
  if (now_ < next_due_) return;
  // Reset before the walk, so that waiting jobs and jobs added by a running one can both lower it
  // again.
  next_due_ = std::numeric_limits<double>::infinity();

  std::exception_ptr first_error;
  Name failed_mod;
  for (std::size_t index = jobs_.size(); index-- > 0;) {
    Job& job = *jobs_[index];
    if (job.expire > now_) {
      next_due_ = std::min(next_due_, job.expire);
      continue;
    }
    mods_.set_last_run_mod(job.mod_origin);
    try {
      // Moved out before the call, so that a job cancelling itself does not destroy the function
      // it is running in.
      if (const auto function = std::exchange(job.function, nullptr)) function();
    } catch (const std::exception&) {
      if (!first_error) {
        first_error = std::current_exception();
        failed_mod = mods_.get_last_run_mod();
      }
    }
    // A job moved here from the back was either visited already or added during this walk; a new
    // one waits for a later step.
    std::swap(jobs_[index], jobs_.back());
    jobs_.pop_back();
  }

  if (first_error) {
    mods_.set_last_run_mod(failed_mod);
    std::rethrow_exception(first_error);
  }
}

}  // namespace keldra
