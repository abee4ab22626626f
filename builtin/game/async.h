#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/workers.h"

namespace keldra {

class GameWorker;

/// Hands jobs to the worker threads, and their results back to whoever asked.
class AsyncJobs {
 public:
  /// Runs in a worker environment; it can capture nothing, so it shares nothing.
  using JobFunction = PackedValues (*)(GameWorker& worker, const std::vector<Value>& arguments);
  using JobCallback = std::function<void(const std::vector<Value>& results)>;

  AsyncJobs(ModContext& mods, Workers& workers) : submitters_(mods), workers_(workers) {}

  const std::map<JobId, JobCallback>& async_jobs = pending_;

  /// The job gets deep copies of `arguments`; `callback` gets its results in a later step.
  bool handle_async(JobFunction function, JobCallback callback, const std::vector<Value>& arguments = {});

  /// Ends a job. Its entry goes even when it has failed (no `results`) or its callback does.
  void async_event_handler(JobId job, const PackedValues* results);

 private:
  ModContext& submitters_;
  Workers& workers_;
  std::map<JobId, JobCallback> pending_;
};

}  // namespace keldra
