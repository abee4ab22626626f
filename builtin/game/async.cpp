#include "builtin/game/async.h"

#include "builtin/async/game.h"
#include "runtime/error.h"

namespace keldra {

bool AsyncJobs::handle_async(JobFunction function, JobCallback callback, const std::vector<Value>& arguments) {
  if (!function || !callback) fail("Invalid keldra.handle_async invocation");

  const Name origin = submitters_.get_last_run_mod();
  const auto packed = std::make_shared<const PackedValues>(PackedValues::pack(arguments));
  const JobId job = workers_.do_async_callback(
      [function, packed](Worker& worker) { return dynamic_cast<GameWorker&>(worker).job_processor(function, *packed); },
      origin);

  pending_[job] = [this, origin, callback = std::move(callback)](const std::vector<Value>& results) {
    submitters_.set_last_run_mod(origin);
    callback(results);
  };
  return true;
}

void AsyncJobs::async_event_handler(JobId job, const PackedValues* results) {
  const auto entry = pending_.extract(job);
  if (!entry) fail("No job has the id {}", job);
  if (results) entry.mapped()(results->values);
}

}  // namespace keldra
