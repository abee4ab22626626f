#include "builtin/mainmenu/async_event.h"

#include "builtin/common/serialize.h"
#include "runtime/error.h"

namespace keldra {
namespace {

Document fetch_job(MenuWorker& worker, const Value& resource) {
  return worker.network.fetch(enum_from_string<OnlineResource>(resource.text_or("")).value());
}

}  // namespace

void MenuJobs::handle_async(MenuWorker::JobFunction function, const Value& parameter, JobCallback callback) {
  if (!function || !callback) fail("Invalid keldra.handle_async invocation");
  Job job = [function, text = serialize(parameter)](Worker& worker) {
    return PackedValues{.values = {dynamic_cast<MenuWorker&>(worker).job_processor(function, text)}};
  };
  pending_[workers_.do_async_callback(std::move(job), "??")] = std::move(callback);
}

void MenuJobs::fetch_async(OnlineResource resource, JobCallback callback) {
  handle_async(fetch_job, to_string(resource), std::move(callback));
}

void MenuJobs::async_event_handler(JobId job, const PackedValues* results) {
  const auto entry = pending_.extract(job);
  if (!entry) fail("No job has the id {}", job);
  entry.mapped()(deserialize(results ? results->values.at(0).text_or("") : "").value);
}

}  // namespace keldra
