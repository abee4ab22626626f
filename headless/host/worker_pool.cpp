/*
 * Runs jobs on a fixed set of threads and gives their outcomes back in the order of the calls.
 * do_async_callback puts each job in two places: the task in queue_, which the threads share under
 * the mutex, and its future in pending_, which only the owning thread touches. Threads appear once
 * there is both a factory and a job, whichever comes first, and collect then waits on the futures.
 */
#include "headless/host/worker_pool.h"

namespace keldra::headless {
namespace {

constexpr int thread_count = 2;

// Gives a thread its own mod context with the same mods installed, so that threads do not share
// one.
std::unique_ptr<ModContext> copy_installed(const ModContext& mods) {
  auto copy = std::make_unique<ModContext>();
  for (const Name mod : mods.get_modnames()) copy->install(mod, *mods.get_modpath(mod));
  return copy;
}

}  // namespace

void WorkerPool::start(std::function<WorkerFactory()> make_factory) {
  make_factory_ = std::move(make_factory);
  if (!pending_.empty()) make_threads();
}

void WorkerPool::stop() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so that a thread cannot miss the wake-up between testing the condition
    // and going to sleep.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // A second call, such as the destructor's after an explicit stop, finds no threads left to join.
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  pending_.clear();
  make_factory_ = nullptr;
}

JobId WorkerPool::do_async_callback(Job job, Name origin) {
  if (make_factory_ && threads_.empty()) make_threads();

  Task task([job = std::move(job)](const WorkerSource& worker) { return job(worker()); });
  pending_.push_back({.id = ++last_id_, .origin = origin, .results = task.get_future()});
  const std::scoped_lock lock(mutex_);
  queue_.push_back(std::move(task));
  wake_.notify_one();
  return last_id_;
}

std::vector<JobOutcome> WorkerPool::collect() {
  std::vector<JobOutcome> outcomes;
  // Without threads nothing would ever fulfil the futures, and waiting would not end. The jobs
  // stay pending for a later call.
  if (threads_.empty()) return outcomes;

  for (Pending& job : std::exchange(pending_, {})) {
    JobOutcome& outcome = outcomes.emplace_back(JobOutcome{.id = job.id, .origin = job.origin});
    try {
      outcome.results = job.results.get();
    } catch (const std::exception& error) {
      outcome.error = error.what();
    }
  }
  return outcomes;
}

void WorkerPool::make_threads() {
  const WorkerFactory factory = make_factory_();
  for (int made = 0; made < thread_count; ++made) {
    // The copy is made here on the owning thread, before the new thread starts, so host_.mods is
    // not read from the threads.
    threads_.emplace_back([this, factory, mods = copy_installed(host_.mods)] { work(factory, *mods); });
  }
}

void WorkerPool::work(const WorkerFactory& factory, ModContext& mods) {
  // The environment is made inside the first job, so that a failure becomes that job's error.
  std::unique_ptr<Worker> worker;
  const WorkerSource source = [&]() -> Worker& {
    // Later jobs of this thread reuse the worker. If the factory throws, none is kept and the next
    // job tries again.
    if (!worker) worker = factory({.log = host_.log, .settings = host_.settings, .clock = host_.clock, .mods = mods});
    return *worker;
  };
  while (auto task = wait_for_task()) (*task)(source);
}

std::optional<WorkerPool::Task> WorkerPool::wait_for_task() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
  if (stopping_) return std::nullopt;
  Task task = std::move(queue_.front());
  queue_.pop_front();
  return task;
}

}  // namespace keldra::headless
