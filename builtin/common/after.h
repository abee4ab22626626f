#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/mod_context.h"

namespace keldra {

/// Runs functions once, after a delay in server time.
class Timers {
  struct Job {
    std::function<void()> function;
    double expire = 0;
    Name mod_origin;
  };

 public:
  class JobHandle {
   public:
    JobHandle() = default;
    explicit JobHandle(const std::shared_ptr<Job>& job) : job_(job) {}

    /// The job will do nothing. Harmless when it has run already.
    void cancel() const;

   private:
    std::weak_ptr<Job> job_;
  };

  explicit Timers(ModContext& mods) : mods_(mods) {}

  /// Runs `function` in the first later step by which `delay` seconds have passed. A player may have
  /// left by then: capture the name or the handle, and test it.
  JobHandle after(double delay, std::function<void()> function);

  /// The sum of the steps so far, in seconds.
  double server_time() const { return now_; }

 protected:
  /// Runs the due jobs, the newest first. A job that fails is dropped; the others still run, and the
  /// first error is raised again afterwards.
  void run_timers(double dtime);

 private:
  ModContext& mods_;
  double now_ = 0;
  double next_due_ = std::numeric_limits<double>::infinity();
  std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace keldra
