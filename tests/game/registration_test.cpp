/*
 * Checks how items, aliases, biomes and callbacks are registered, what is derived from their
 * fields, and how mistakes and errors are reported. Registrations that depend on a current mod are
 * made in test_mod, which runs while the mod "test" loads; calls made afterwards through
 * game.core() run without one. Results are read back from the registries, through script queries
 * or from the log, which is emptied by each look.
 */
#include "tests/game/small_game.h"

namespace keldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Registration, MistakesFailWithTheirMessages) {
  // Each entry pairs one mistake with its whole message. The last expects none: the leading colon
  // lifts both the prefix rule and the ban on characters such as the hyphen, though not the ban on
  // reserved names like node.
  const std::pair<void (*)(Core&), const char*> cases[] = {
      {[](Core& core) { core.register_node("other:x", {}); },
       R"(Name other:x does not follow naming conventions: "test:" or ":" prefix required)"},
      {[](Core& core) { core.register_node("test:a-b", {}); },
       "Name test:a-b does not follow naming conventions: contains unallowed characters"},
      {[](Core& core) { core.register_tool(":node", {}); }, "Unable to register item: Name is forbidden: node"},
      {[](Core& core) { core.register_item("test:x", {}); },
       "Unable to register item: Type is invalid: {\n\tname = \"test:x\"\n}"},
      {[](Core& core) { core.register_alias("tool", "air"); }, "Unable to register alias: Name is forbidden: tool"},
      {[](Core& core) { core.override_item("air", {.name = "x"}); }, R"(Attempt to redefine name of air to "x")"},
      {[](Core& core) { core.override_item("air", {.type = ItemType::tool}); },
       R"(Attempt to redefine type of air to "tool")"},
      {[](Core& core) { core.override_item("test:x", {}); }, "Attempt to override non-existent item test:x"},
      {[](Core& core) { core.register_abm({}); }, "Required field 'action' of type function"},
      {[](Core& core) { core.register_lbm({.name = "test:x"}); }, "Required field 'action' of type function"},
      {[](Core& core) { core.unregister_biome("x"); }, "Attempt to unregister non-existent element - 'x'"},
      {[](Core& core) { core.override_chatcommand("x", {}); }, "Attempt to override non-existent chatcommand x"},
      {[](Core& core) { core.register_node(":other:a-b", {}); }, ""},
  };
  // The cases have to run here because the prefix check compares against the mod that is loading.
  SmallGame game({.test_mod = [&](Core& core) {
    for (const auto& [mistake, message] : cases) EXPECT_EQ(error_of([&] { mistake(core); }), message);
  }});
  // After loading no mod is current, so even the test: prefix is refused.
  EXPECT_THAT(error_of([&] { game.core().register_node("test:late", {}); }), StartsWith("Name test:late does not"));
}

TEST(Registration, DerivesFieldsAndFillsInDefaults) {
  SmallGame game(
      {.settings = {{"default_stack_max", "50"}}, .test_mod = [](Core& core) {
         // The light is cut from 20 to 14 with a warning, flowing sets paramtype2 and fencelike
         // gives a selection box of a post.
         core.register_node("test:lamp",
                            {.drawtype = DrawType::fencelike, .light_source = 20, .liquidtype = LiquidType::flowing});
         // These older fields are translated: image becomes inventory_image, and the other two
         // register a cooking recipe and a fuel recipe.
         core.register_craftitem("test:ore",
                                 {.image = "ore.png", .cookresult_itemstring = "test:block", .furnace_burntime = 7});
         // A tool always stacks to 1, whatever is asked for. The 60 punch uses are the 20 uses
         // times 3, raised because maxlevel is 2.
         core.register_tool("test:axe", {.stack_max = 99,
                                         .tool_capabilities =
                                             ToolCapabilities{.groupcaps = {{"choppy", {.uses = 20, .maxlevel = 2}}}}});
         // Capabilities given flat, outside tool_capabilities, are gathered into that field.
         core.register_tool("test:old", {.flat_tool_fields = ToolCapabilities{.full_punch_interval = 1.5}});
       }});
  EXPECT_TRUE(game.has_logged("WARNING: Node 'light_source' value exceeds maximum, limiting to maximum: test:lamp"));
  game.play(R"(
    item test:lamp light_source
    = 14
    item test:lamp paramtype2
    = "flowingliquid"
    item test:lamp selection_box fixed
    = [-0.125,-0.5,-0.125,0.125,0.5,0.125]
    item test:lamp stack_max
    = 50
    item test:lamp on_secondary_use
    = null
    item test:ore inventory_image
    = "ore.png"
    recipes test:block 1 method
    = "cooking"
    item test:axe stack_max
    = 1
    item test:axe tool_capabilities punch_attack_uses
    = 60
    item test:old tool_capabilities
    = {"full_punch_interval": 1.5}
    item test:old mod_origin
    = "test"
    item "" on_drop
    = null
    item air mod_origin
    = "??"
  )");
  // The burn time of 7 can only come from the fuel recipe made out of furnace_burntime.
  EXPECT_EQ(game.core().crafting.get_craft_result(CraftMethod::fuel, 1, {"test:ore"}).time, 7);
}

TEST(Registration, AStackLimitThatMakesNoSenseCountsAsUnset) {
  // Every limit needs a game of its own, as the setting is applied while items are registered.
  // Zero, negative, infinite, NaN and non-numeric text all give the usual 99.
  for (const char* limit : {"0", "-3", "nan", "inf", "many"}) {
    EXPECT_EQ(SmallGame({.settings = {{"default_stack_max", limit}}}).ask("item air stack_max"), "99") << limit;
  }
}

TEST(Registration, OnlyAnOverrideAddsFields) {
  SmallGame game;
  Core& core = game.core();
  // The reference is taken once and read after both changes, so it also shows that they edit the
  // definition in place.
  const NodeDef& torch = *core.registered_nodes["test:torch"];
  core.rewrite_item("test:torch", {.description = "new", .walkable = true});
  EXPECT_TRUE(torch.walkable);
  // The torch was registered without a description, so rewriting does not add one and the default
  // is still read.
  EXPECT_EQ(*torch.description, "");

  core.register_alias("torch", "test:torch");
  core.override_item("torch", {.description = "new", .light_source = 20});
  EXPECT_EQ(*torch.description, "new");
  // An override is taken as given: the cap of 14 that applies on registration is not applied here.
  EXPECT_EQ(*torch.light_source, 20);
}

TEST(Registration, AliasesGoOneLevelAndGiveWayToItems) {
  SmallGame game;
  Core& core = game.core();
  core.register_alias("old", "test:sand");
  core.register_alias("older", "old");
  // The name already resolves to an item through the first alias, so this one is ignored with a
  // warning.
  core.register_alias("old", "test:ice");
  EXPECT_TRUE(
      game.has_logged("WARNING: Not registering alias, item with same name is already defined: old -> test:ice"));
  EXPECT_EQ(core.get_item_group("old", "falling_node"), 1);
  // Lookup follows a single step: older leads to old, which is itself an alias and not an item.
  EXPECT_FALSE(core.registered_items["older"]);
  EXPECT_FALSE(core.registered_tools["old"]);

  // Forcing removes the cork first, so its name now leads to the ice definition.
  core.register_alias_force("test:cork", "test:ice");
  EXPECT_EQ(*core.registered_nodes["test:cork"]->name, "test:ice");
  // A real item takes the name back: the alias disappears, and as a craftitem it is not found
  // among the nodes.
  core.register_craftitem(":old", {});
  EXPECT_FALSE(core.registered_aliases["old"]);
  EXPECT_FALSE(core.registered_nodes["old"]);
  core.unregister_item("nothing");
  EXPECT_TRUE(game.has_logged("WARNING: Not unregistering item nothing because it doesn't exist."));
}

TEST(Registration, UnregisteringABiomeKeepsTheOthers) {
  SmallGame game({.test_mod = [](Core& core) {
    for (const char* name : {"a", "b", "c"}) core.register_biome({.name = name});
    core.unregister_biome("b");
  }});
  EXPECT_EQ(game.ask("list biomes"), R"(["a","c"])");
  // Both the script's list and the map generator's ids are checked, since removing b must leave c
  // known to each.
  EXPECT_TRUE(game.core().mapgen.get_biome_id("c"));
  EXPECT_FALSE(game.core().mapgen.get_biome_id("b"));
}

TEST(Callbacks, HealthModifiersRunFromTheNewestUntilOneStops) {
  std::vector<int> logged;
  SmallGame game({.test_mod = [&](Core& core) {
    core.register_on_player_hpchange([&](WorldObject, int change) { logged.push_back(change); });
    // The modifier registered last runs first. For hp 19 the change of -1 becomes -2 and is then
    // doubled to -4, leaving 16. For hp 11 the change is -5, which becomes -6 and stops there,
    // leaving 10.
    core.register_on_player_hpchange_modifier([](WorldObject, int change) { return HpModification{change * 2}; });
    core.register_on_player_hpchange_modifier(
        [](WorldObject, int change) { return HpModification{change - 1, change == -5}; });
  }});
  game.run("hp 19");
  game.run("hp 11");
  EXPECT_THAT(logged, ElementsAre(-4, -6));
  EXPECT_EQ(game.ask_number("player hp"), 10);
}

TEST(Callbacks, CheatsAndChannelMessagesReachEveryCallbackInTurnUnderItsMod) {
  Strings heard;
  SmallGame game({.test_mod = [&](Core& core) {
    for (const char* who : {"first", "second"}) {
      // who is captured by value because the loop variable is gone when the callbacks run; heard
      // and core outlive them.
      const auto hear = [&heard, &core, who](auto... words) {
        heard.push_back(concat(who, " in ", core.mods.get_last_run_mod().str(), ":", concat(" ", words)...));
      };
      core.register_on_cheat(
          [=](WorldObject player, std::string_view cheat) { hear(player->get_player_name(), cheat); });
      core.register_on_modchannel_message(hear);
    }
  }});
  Core& core = game.core();
  // A different mod name is set before each event, so hearing "test" proves that the callbacks run
  // under the mod that registered them.
  core.mods.set_last_run_mod("elsewhere");
  core.entry_points().on_cheat(core.objects.get_player_by_name("singleplayer"), "moved_too_fast");
  core.mods.set_last_run_mod("elsewhere");
  core.entry_points().on_modchannel_message("news", "ann", "hello");
  EXPECT_THAT(heard,
              ElementsAre("first in test: singleplayer moved_too_fast", "second in test: singleplayer moved_too_fast",
                          "first in test: news ann hello", "second in test: news ann hello"));
}

TEST(Callbacks, AnErrorIsReportedUnderItsModAndTheWorldGoesOn) {
  SmallGame game({.test_mod = [](Core& core) {
    core.register_on_dignode([] { fail("dig failed"); });
    // Both timers are due in the first step; the block must be placed although the other one
    // fails. The script expects no error from the second step, and the dug ice still reaches the
    // inventory when the dig callback fails.
    core.after(0, [&core] { core.map.set_node({1, 0, 0}, {"test:ice"}); });
    core.after(0, [] { fail("timer failed"); });
  }});
  game.play(R"(
    step 0.05
    error: mod test: timer failed
    step 0.05
    dig 1,0,0
    error: mod test: dig failed
    inv 1
    = "test:ice"
  )");
}

TEST(OlderForms, WorkAndSaySo) {
  Strings refused;
  SmallServer game({.test_mod = [&](Core& core) {
    register_on_auth_fail(core, [&](std::string_view name) { refused.emplace_back(name); });
  }});
  Core& core = game.core();
  // Throws away what was logged during startup so that the exact match below sees only the new
  // warning.
  game.take_log();
  core.env->map.set_node({}, {"test:ice"});
  EXPECT_EQ(core.env->map.get_node({}).name, "test:ice");
  // Two uses of env give a single warning, whereas each setting_ call below logs its own.
  EXPECT_THAT(game.take_log(), ElementsAre(testing::HasSubstr("core.env:[...] is deprecated")));
  setting_setbool(core, "flag", true);
  EXPECT_EQ(setting_getbool(core, "flag"), true);
  EXPECT_THAT(game.take_log(),
              Contains(testing::HasSubstr("keldra.setting_* functions are deprecated.  Use")).Times(2));
  EXPECT_FALSE(rollback_get_last_node_actor(core, {}, 0, 60));

  // The first join creates the account, so only the third line, with the wrong password, is
  // refused.
  for (const char* line : {"join ann secret", "leave", "join ann wrong", "join ann secret"}) game.run(line);
  EXPECT_THAT(refused, ElementsAre("ann"));
}

}  // namespace
}  // namespace keldra
