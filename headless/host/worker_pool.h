#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/workers.h"

namespace keldra::headless {

/// How a job ended: with results, or with an error.
struct JobOutcome {
  JobId id = 0;
  Name origin{};
  std::optional<PackedValues> results{};
  std::string error{};
};

/// Runs jobs on threads, which are made when the first job is to run. All its calls belong to the
/// thread that made it.
class WorkerPool final : public Workers {
 public:
  explicit WorkerPool(const Host& host) : host_(host) {}
  ~WorkerPool() override { stop(); }

  /// Jobs wait until this is called. `make_factory` is asked once, when there is a job.
  void start(std::function<WorkerFactory()> make_factory);
  /// Lets the running jobs end and drops the others.
  void stop();

  JobId do_async_callback(Job job, Name origin) override;

  /// Waits for every job given so far, so that runs repeat, and returns the outcomes in that order.
  std::vector<JobOutcome> collect();

 private:
  using WorkerSource = std::function<Worker&()>;
  using Task = std::packaged_task<PackedValues(const WorkerSource&)>;

  struct Pending {
    JobId id;
    Name origin;
    std::future<PackedValues> results;
  };

  void make_threads();
  void work(const WorkerFactory& factory, ModContext& mods);
  std::optional<Task> wait_for_task();

  Host host_;
  std::function<WorkerFactory()> make_factory_;
  std::vector<Pending> pending_;
  JobId last_id_ = 0;
  std::vector<std::thread> threads_;

  // Shared with the threads
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> queue_;
  bool stopping_ = false;
};

}  // namespace keldra::headless
