/*
 * Checks what the base game registers and some rules that hold across it: the size of its
 * registries, the set a map generator receives, burn and dig times, gravel drops, fence defaults
 * and the deprecated entry points. The tests build their own DefaultGame, so a setting or a
 * test_mod registration stays within its test. They read the registries through core() or drive a
 * player with play(), where a script line starting with "=" states the result expected from the
 * line above it. Log lines pile up until take_log() empties them, so the legacy tests drain the
 * log before a call whose messages matter.
 */
#include "headless/engine.h"
#include "mods/default/functions/fences.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/legacy.h"
#include "tests/mods/default/default_game.h"

namespace keldra::default_ {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DefaultCatalogue, IsComplete) {
  DefaultGame game;
  const Core& core = game.core();
  // DefaultGame loads player_api as well, so entries are filtered by their mod_origin before they
  // are counted.
  const auto own = [](const auto& registry) {
    return std::ranges::count_if(registry, [](const ItemDef* def) { return *def->mod_origin == "default"; });
  };
  EXPECT_EQ(own(core.registered_nodes), 160);
  EXPECT_EQ(own(core.registered_tools), 24);
  EXPECT_EQ(own(core.registered_craftitems), 22);
  EXPECT_EQ(core.registered_abms.size(), 6U);
  game.play(R"(
    list lbms
    = ["default:convert_saplings_to_node_timer","default:upgrade_chest_v2","default:upgrade_chest_locked_v2","default:3dtorch"]
  )");
  // With the tool repair, which is no entry of its own.
  EXPECT_EQ(game.engine().recipes.all_recipes().size() + 1, 179U);
  EXPECT_TRUE(game.engine().recipes.repairs_tools());
  const auto generator_aliases = std::ranges::count_if(
      core.registered_aliases, [](const auto& alias) { return alias.first.str().starts_with("mapgen_"); });
  EXPECT_EQ(generator_aliases, 26);
}

TEST(DefaultCatalogue, GeneratesEachWorldWithItsOwnSet) {
  struct Case {
    const char* mg_name;
    const char* chunksize;
    std::size_t biomes, ores, decorations;
  };
  // The generator's name has to match as a whole: "v6x" gets the numbers of "v7", not those of
  // "v6". The "singlenode" case with chunksize 4 ends up one decoration short of "v7" with 5, at
  // 41 instead of 42.
  for (const auto& [mg_name, chunksize, biomes, ores, decorations] : {
           Case{"v7", "5", 43, 33, 42},
           Case{"singlenode", "4", 43, 33, 41},
           Case{"v6", "5", 0, 27, 8},
           Case{"v6x", "5", 43, 33, 42},
       }) {
    DefaultGame game({.settings = {{"mg_name", mg_name}, {"chunksize", chunksize}}});
    const Core& core = game.core();
    EXPECT_EQ(core.registered_biomes.size(), biomes) << mg_name;
    EXPECT_EQ(core.registered_ores.size(), ores) << mg_name;
    EXPECT_EQ(core.registered_decorations.size(), decorations) << mg_name << " " << chunksize;
    // Looking up a name that is not registered yields null. The tall jungle tree is the decoration
    // that makes the difference between 41 and 42, and "v6" lacks it too.
    const bool has_tall_trees = core.registered_decorations["default:emergent_jungle_tree"] != nullptr;
    EXPECT_EQ(has_tall_trees, decorations == 42) << mg_name << " " << chunksize;
  }
}

// Plays one unbroken chain, in which a wrong count at any step upsets the later slots. Two trunks
// become 8 wood; 1 goes into sticks and 3 into the pick, which leaves 4 in slot 1 for fuel. The
// pick lands in slot 3 and the cobble it digs in slot 4. The first dig at the stone, before there
// is a pick, has to leave it standing.
TEST(DefaultCatalogue, TakesAPlayerFromATreeToSmeltedStone) {
  DefaultGame game;
  game.play(R"(
    set 1,0,0 1,1,0 default:tree
    set 2,0,0 default:stone
    dig 2,0,0
    node 2,0,0 name
    = "default:stone"
    dig 1,0,0
    dig 1,1,0
    transfer main:1 craft:5
    craft
    craft
    inv 1
    = "default:wood 8"
    transfer main:1 craft:1 1
    craft
    transfer main:1 craft:1 1
    transfer main:1 craft:2 1
    transfer main:1 craft:3 1
    transfer main:2 craft:5 1
    transfer main:2 craft:8 1
    craft
    select 3
    dig 2,0,0
    inv 3
    = "default:pick_wood 1 2184"
    set 2,0,0 default:furnace
    transfer main:4 2,0,0:src:1
    transfer main:1 2,0,0:fuel:1 1
    step 4
    node 2,0,0 lists dst 1
    = "default:stone"
  )");
}

TEST(DefaultCatalogue, BurnsByNameBeforeGroup) {
  DefaultGame game;
  const TextMap<double> burntimes = {{"default:tree", 30},        {"default:aspen_tree", 22}, {"default:sapling", 5},
                                     {"default:bush_sapling", 3}, {"default:leaves", 4},      {"default:stick", 1},
                                     {"default:shovel_wood", 4},  {"default:shovel_stone", 0}};
  for (const auto& [item, seconds] : burntimes) {
    // An item that is no fuel is expected to come back with a time of 0, as the stone shovel does.
    EXPECT_EQ(game.core().crafting.get_craft_result(CraftMethod::fuel, 1, {ItemStack(item)}).time, seconds) << item;
  }
}

// In the table, 0 seconds means that the tool cannot dig the node at all, and the empty tool name
// stands for the bare hand, which takes 3 seconds for gravel.
TEST(DefaultCatalogue, ToolsDigOnlyTheRatingsAndLevelsThatTheyReach) {
  DefaultGame game;
  const struct {
    const char* tool;
    Name node;
    double seconds;
  } cases[] = {
      {"", "default:gravel", 3},
      {"", "default:sandstone", 0},
      {"default:pick_wood", "default:stone_with_iron", 0},
      {"default:pick_stone", "default:stone_with_iron", 2},
      {"default:pick_steel", "default:obsidian", 4},
      {"default:pick_steel", "default:diamondblock", 0},
      {"default:pick_diamond", "default:stone", 0.5 / 3},
      {"default:pick_diamond", "default:cloud", 0},
  };
  for (const auto& [tool, node, seconds] : cases) {
    const Core& core = game.core();
    const DigParams params = get_dig_params(core.registered_nodes[node]->groups, core.get_tool_capabilities(tool));
    // The time counts only if the node is diggable, so both outcomes fit into the one column of
    // the table.
    EXPECT_DOUBLE_EQ(params.diggable ? params.time : 0, seconds) << tool << " on " << node.str();
  }
}

TEST(DefaultCatalogue, GravelYieldsEitherFlintOrItself) {
  DefaultGame game;
  int flints = 0;
  for (int dig = 0; dig < 1600; ++dig) {
    // Exactly one stack per dig shows that flint replaces the gravel and does not come on top of
    // it. The ASSERT also stops the test before drops[0] is read from an empty list.
    const ItemList drops = game.core().get_node_drops({"default:gravel"}, Name());
    ASSERT_EQ(drops.size(), 1U);
    flints += drops[0].get_name() == "default:flint" ? 1 : 0;
  }
  // The band is centred on 100 flints in 1600 digs, one in sixteen. With that chance the standard
  // deviation is just under 10, so 30 either way leaves room for about three of them.
  EXPECT_THAT(flints, is_between(70, 130));
}

// A field that the caller sets has to win, even when it is set to false, as with
// sunlight_propagates. Tables are merged instead of replaced: "cracky" stays beside the added
// "fence" group, and the custom dug sound stays beside the default place sound.
TEST(DefaultCatalogue, FenceBuildersFillInOnlyWhatIsMissing) {
  const auto add_fence = [](Core& core) {
    register_fence(core, "test:fence",
                   {.texture = "ice.png",
                    .material = "default:ice",
                    .node = {.sunlight_propagates = false,
                             .groups = {{"cracky", 3}},
                             .sounds = node_sound_ice_defaults({.dug = "crack"})}});
  };
  // With tall fences turned on, the collision box ends at 0.875, above the node's own top at 0.5.
  DefaultGame game({.settings = {{"enable_fence_tall", "true"}}, .test_mod = add_fence});
  game.play(R"(
    item test:fence groups
    = {"cracky": 3, "fence": 1}
    item test:fence sunlight_propagates
    = false
    item test:fence sounds dug
    = "crack"
    item test:fence sounds place name
    = "default_place_node_hard"
    item test:fence collision_box fixed
    = [-0.125, -0.5, -0.125, 0.125, 0.875, 0.125]
    item test:fence node_box connect_left
    = [[-0.5, 0.1875, -0.0625, -0.125, 0.3125, 0.0625], [-0.5, -0.3125, -0.0625, -0.125, -0.1875, 0.0625]]
    recipes test:fence 1 output
    = "test:fence 4"
    recipes default:fence_rail_wood 1 items
    = ["default:wood", "default:wood", "", "", "default:wood", "default:wood"]
  )");
}

TEST(DefaultLegacy, MakesOneNodeFallAndNoOther) {
  DefaultGame game({.test_mod = [](Core& core) {
    core.register_node("test:loose", {});
    core.register_node("test:firm", {});
  }});
  // Throws away what startup logged, since ElementsAre below accepts exactly the two lines of the
  // deprecated call.
  game.take_log();
  register_falling_node(game.core(), "test:loose");
  EXPECT_THAT(game.take_log(), ElementsAre(HasSubstr("catalogue_test.cpp"),
                                           "ERROR: WARNING: default.register_falling_node is deprecated"));
  // A name that was never registered must pass without upsetting the nodes that do exist.
  register_falling_node(game.core(), "test:missing");
  EXPECT_EQ(game.core().get_item_group("test:loose", "falling_node"), 1);
  EXPECT_EQ(game.core().get_item_group("test:firm", "falling_node"), 0);
}

TEST(DefaultLegacy, KeepsTheOlderNamesWorking) {
  DefaultGame game;
  Core& core = game.core();
  EXPECT_EQ(std::any_cast<int>(core.globals.get("LAVA_VISC")), 7);
  // Empties the log between the two lookups, so that the check below covers the absent WATER_ALPHA
  // alone.
  game.take_log();
  EXPECT_FALSE(core.globals.get("WATER_ALPHA").has_value());
  EXPECT_THAT(game.take_log(), testing::IsEmpty());

  game.play("protect 4,0,0 4,0,0 ann");
  // The result is the position that is closed to bob, here the one that ann protects, and not a
  // plain yes or no.
  EXPECT_EQ(intersects_protection(core, {{0, 0, 0}, {4, 0, 0}}, "bob"), (Vector{4, 0, 0}));
  EXPECT_THAT(game.take_log(), Contains(HasSubstr("default.intersects_protection() is deprecated")));

  game.base().older_player_api->player_register_model("robot.b3d", {});
  // The model was added through the older pointer and is looked up through the global, which
  // proves that both lead to the same registry.
  EXPECT_TRUE(core.globals.find<player_api::PlayerApi>("player_api")->registered_models.contains("robot.b3d"));
  // The temporary game lives until the comparison is done, so the reference that base() returns is
  // still valid when the pointer is read.
  EXPECT_EQ(DefaultGame({.without = {"player_api"}}).base().older_player_api, nullptr);
}

}  // namespace
}  // namespace keldra::default_
