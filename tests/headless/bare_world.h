#pragma once

#include <gmock/gmock.h>

#include "builtin/game/core.h"
#include "tests/support/scenario.h"

namespace keldra {

/// The bare framework with "test:stone", which the hand digs, and whatever `more` registers.
inline ScenarioOptions bare_world(std::function<void(Core&)> more = {}, TextMap<std::string> settings = {}) {
  return {.without = {"all"}, .settings = std::move(settings), .test_mod = [more = std::move(more)](Core& core) {
            core.register_node("test:stone", {.groups = Groups{{"dig_immediate", 3}, {"stone", 1}}});
            if (more) more(core);
          }};
}

/// The same as a server, whose administrator is "admin".
inline ScenarioOptions bare_server(std::function<void(Core&)> more = {}, TextMap<std::string> settings = {}) {
  settings.try_emplace("name", "admin");
  ScenarioOptions options = bare_world(std::move(more), std::move(settings));
  options.server = true;
  return options;
}

}  // namespace keldra
