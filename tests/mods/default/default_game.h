#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "mods/default/default.h"
#include "mods/load_order.h"
#include "tests/support/scenario.h"

namespace keldra::default_ {

/// A game of `default` and `player_api` alone, so that no other mod adds drops, sounds or fires.
class DefaultGame : public Scenario {
 public:
  explicit DefaultGame(ScenarioOptions options = {}) : Scenario(without_later_mods(std::move(options))) {}

  Default& base() { return *core().globals.find<Default>("default"); }
  const NodeDef& def_at(Vector pos) { return *core().registered_nodes[core().map.get_node(pos).name]; }
  std::string name_at(Vector pos) { return core().map.get_node(pos).name.str(); }

  /// Lets the node's timer run out now.
  void expire_timer(Vector pos) {
    core().map.get_node_timer(pos).stop();
    def_at(pos).on_timer(pos, 0);
  }

  /// The log lines of the level "action" since the last call, in their order.
  Strings take_actions() {
    Strings actions;
    std::ranges::copy_if(take_log(), std::back_inserter(actions),
                         [](const std::string& line) { return line.starts_with("ACTION: "); });
    return actions;
  }

  /// The names of the sounds since the last call.
  Strings take_sounds() {
    Strings names;
    for (const auto& sound : nlohmann::json::parse(ask("effects sounds"))) names.push_back(sound.at("name"));
    return names;
  }

  /// The stacks that lie in the world.
  Strings dropped_items() {
    Strings items;
    for (const auto& object : nlohmann::json::parse(ask("objects"))) items.push_back(object.value("item", ""));
    return items;
  }

 private:
  static ScenarioOptions without_later_mods(ScenarioOptions options) {
    for (const ModRow& mod : load_order()) {
      if (mod.name != "default" && mod.name != "player_api") options.without.push_back(mod.name.str());
    }
    return options;
  }
};

inline auto is_between(double least, double most) { return testing::AllOf(testing::Ge(least), testing::Le(most)); }

}  // namespace keldra::default_
