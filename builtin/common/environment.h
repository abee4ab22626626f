#pragma once

#include <string_view>

#include "builtin/common/strict.h"
#include "engine/host.h"
#include "runtime/random.h"
#include "runtime/value.h"

namespace keldra {

/// What the core of every environment starts from.
class Environment : Pinned {
 public:
  explicit Environment(const Host& host)
      : log(host.log),
        settings(host.settings),
        clock(host.clock),
        mods(host.mods),
        random(host.clock.random_seed()),
        globals(host) {}

  Log& log;
  Settings& settings;
  Clock& clock;
  ModContext& mods;
  Random random;
  Globals globals;

  bool global_exists(std::string_view name) const { return globals.exists(name); }

  /// Logs texts and numbers, joined by tabs, at the default level.
  template <class... Args>
  void debug(const Args&... pieces) {
    log.write(LogLevel::none, join(Strings{concat(pieces)...}, "\t"));
  }

  /// Prints texts, numbers and `Value`s, joined by tabs.
  template <class... Args>
  void print(const Args&... pieces) {
    log.print(join(Strings{print_form(Value(pieces))...}, "\t"));
  }

 private:
  static std::string print_form(const Value& value);
};

}  // namespace keldra
