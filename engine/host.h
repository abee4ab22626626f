#pragma once

#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/metadata.h"
#include "engine/mod_context.h"
#include "engine/settings.h"

namespace keldra {

/// Time and chance come from the engine, so that a run can be repeated. Any thread may ask.
class Clock : public Interface {
 public:
  /// Microseconds that never run backwards, for measuring.
  virtual std::int64_t get_us_time() const = 0;
  /// Seconds since the epoch.
  virtual std::int64_t time() const = 0;
  /// The processor time of the program, in seconds.
  virtual double cpu_time() const = 0;
  /// The seed for an environment's random generator.
  virtual std::uint64_t random_seed() const = 0;
};

/// What the engine gives every environment.
struct Host {
  Log& log;
  Settings& settings;
  Clock& clock;
  ModContext& mods;
};

/// Metadata that each mod keeps for itself; the references last as long as the engine.
class ModStorages : public Interface {
 public:
  virtual Metadata& get_mod_storage(Name mod) = 0;
};

}  // namespace keldra
