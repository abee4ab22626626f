#pragma once

#include <functional>
#include <memory>

#include "engine/host.h"
#include "runtime/value.h"

namespace keldra {

/// The environment of one worker thread. It is made and used on that thread alone.
class Worker : public Interface {};

/// Called on each worker thread; it brings along whatever the workers start from.
using WorkerFactory = std::function<std::unique_ptr<Worker>(const Host& host)>;

/// Runs on a worker thread, and shares nothing with the environment that made it.
using Job = std::function<PackedValues(Worker& worker)>;

using JobId = int;

class Workers : public Interface {
 public:
  /// The results come back in a later step, through `async_event_handler`. An error raised by the
  /// job is reported under `origin`, and the handler then gets no results.
  virtual JobId do_async_callback(Job job, Name origin) = 0;
};

}  // namespace keldra
