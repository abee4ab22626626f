#pragma once

#include <string>
#include <string_view>

#include "builtin/common/environment.h"
#include "engine/menu.h"

namespace keldra {

/// The core of a worker environment of the main menu.
class MenuWorker : public Worker, public Environment {
 public:
  /// It can capture nothing, so it shares nothing with the menu.
  using JobFunction = Document (*)(MenuWorker& worker, const Value& parameter);

  MenuWorker(const Host& host, const MenuNetwork& online);

  const MenuNetwork& network;

  /// Both the parameter and the result travel serialized.
  std::string job_processor(JobFunction function, std::string_view serialized_param);
};

}  // namespace keldra
