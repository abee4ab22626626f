#pragma once

#include <functional>
#include <map>

#include "builtin/async/mainmenu.h"

namespace keldra {

/// Hands the menu's jobs to the worker threads, and their results back to whoever asked.
class MenuJobs {
 public:
  using JobCallback = std::function<void(const Value& result)>;

  explicit MenuJobs(Workers& workers) : workers_(workers) {}

  /// `callback` runs in a later event; with a nil result when the job has failed.
  void handle_async(MenuWorker::JobFunction function, const Value& parameter, JobCallback callback);
  /// Asks the engine's online service in a job.
  void fetch_async(OnlineResource resource, JobCallback callback);

  void async_event_handler(JobId job, const PackedValues* results);

 private:
  Workers& workers_;
  std::map<JobId, JobCallback> pending_;
};

}  // namespace keldra
