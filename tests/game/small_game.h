/*
 * Sets up a running game with a small fixed set of items for the tests in this directory.
 * SmallGame turns off everything in the options' without list, wraps the caller's test_mod so that
 * the common items are registered first, and hands the result to Scenario. SmallServer adds the
 * server settings on top and then joins the administrator.
 */
#pragma once

#include <gmock/gmock.h>

#include "builtin/game/core.h"
#include "tests/support/error_of.h"
#include "tests/support/scenario.h"

namespace keldra {

/// A few nodes and items that show each rule of the framework.
inline void register_small_game(Core& core) {
  const Groups by_hand{{"dig_immediate", 3}};
  // The adjustment runs after the groups are merged, so it can replace them. Fields it does not
  // touch stay unset and get their defaults on registration.
  const auto node = [&](const char* name, const Groups& groups, const auto& adjust) {
    NodeDef def;
    def.groups = by_hand.with(groups);
    adjust(def);
    core.register_node(name, std::move(def));
  };
  const auto plain = [](NodeDef&) {};

  node("test:block", {}, [](NodeDef& def) { def.sounds = NodeSounds{.dug = "dug", .place = "placed"}; });
  node("test:sand", {{"falling_node", 1}}, plain);
  node("test:ice", {{"slippery", 3}}, plain);
  // Falls like sand but carries float as well, so the two can be compared.
  node("test:cork", {{"falling_node", 1}, {"float", 1}}, plain);
  node("test:trunk", {}, [](NodeDef& def) { def.paramtype2 = ParamType2::colorfacedir; });
  node("test:snow", {{"falling_node", 1}}, [](NodeDef& def) { def.paramtype2 = ParamType2::leveled; });
  // Replaces the groups altogether: without dig_immediate the rock needs the pick.
  node("test:rock", {}, [](NodeDef& def) { def.groups = {{"cracky", 1}}; });
  // Still in dig_immediate, so only diggable stops the hand.
  node("test:bedrock", {}, [](NodeDef& def) { def.diggable = false; });
  node("test:torch", {{"attached_node", 1}}, [](NodeDef& def) {
    def.walkable = false;
    def.paramtype2 = ParamType2::wallmounted;
  });
  node("test:water", {}, [](NodeDef& def) {
    def.walkable = false;
    def.buildable_to = true;
    def.liquidtype = LiquidType::source;
  });
  // Just 3 uses, so that a test can wear it out in three digs.
  core.register_tool(
      "test:pick",
      {.tool_capabilities = ToolCapabilities{.groupcaps = {{"cracky", {.times = {{1, 1.0}}, .uses = 3, .maxlevel = 0}}},
                                             .damage_groups = {{"fleshy", 4}}},
       .groups = {{"pickaxe", 1}},
       .sound = ItemSounds{.breaks = "snap"}});
}

/// The bare framework with those items, and with whatever `options.test_mod` adds.
class SmallGame : public Scenario {
 public:
  explicit SmallGame(ScenarioOptions options = {}) : Scenario(with_items(std::move(options))) {}

  // Compares whole lines, level prefix included. Taking the log empties it, so a second call no
  // longer finds lines written before the first.
  bool has_logged(std::string_view line) {
    const Strings log = take_log();
    return std::ranges::find(log, line) != log.end();
  }

 private:
  static ScenarioOptions with_items(ScenarioOptions options) {
    // Overwrites whatever list the caller gave.
    options.without = {"all"};
    // The caller's function is moved into the wrapper before the wrapper takes its place. It runs
    // second, so it can override the items above, and it may be empty.
    options.test_mod = [more = std::move(options.test_mod)](Core& core) {
      register_small_game(core);
      if (more) more(core);
    };
    return options;
  }
};

/// A server on which "admin" has joined.
class SmallServer : public SmallGame {
 public:
  // The join has to wait for the constructor body, when the base class has already started the
  // game.
  explicit SmallServer(ScenarioOptions options = {}) : SmallGame(as_server(std::move(options))) { run("join admin"); }

 private:
  static ScenarioOptions as_server(ScenarioOptions options) {
    options.server = true;
    // Must match the name joined in the constructor; a name given by the caller is replaced.
    options.settings["name"] = "admin";
    return options;
  }
};

}  // namespace keldra
