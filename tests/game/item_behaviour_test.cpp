/*
 * Plays through what happens when a player places, digs, eats or drops an item. Most tests feed a
 * script to a SmallGame, where a line beginning with = gives the answer expected from the command
 * before it, and then check the log or what their callbacks recorded. Callbacks and item overrides
 * go in through test_mod, so they are present from loading on. The drop rules are instead checked
 * by calling the core directly with a table of cases.
 */
#include "builtin/game/item/rotation.h"
#include "builtin/game/item/using.h"
#include "tests/game/small_game.h"

namespace keldra {
namespace {

using testing::ElementsAre;

TEST(Placing, ChoosesItsTargetAndItsDirection) {
  SmallGame game;
  // Water is buildable_to, so the first block replaces it; the second finds that spot solid and
  // stays in the hand. A torch placed from 2,0,0 against 3,0,0 points to +x, which is 2, but a
  // torch is not walkable and cannot hold another one. The trunk gets colour 96 plus facing 1, so
  // 97, and digging strips the facing again.
  game.play(R"(
    set 3,0,0 test:block
    set 3,0,1 test:water
    hold test:block 2
    place 3,0,1
    node 3,0,1 name
    = "test:block"
    effects sounds 1 name
    = "placed"
    place 3,0,0 3,0,1
    inv 1
    = "test:block"
    hold test:torch 2
    place 3,0,0 2,0,0
    node 2,0,0 param2
    = 2
    place 2,0,0 1,0,0
    inv 1
    = "test:torch"
    hold test:trunk 1 0 "palette_index"="96"
    place 3,0,0
    node 3,1,0 param2
    = 97
    dig 3,1,0
    inv 1
    = "test:trunk 1 0 \"palette_index\"=\"96\""
  )");
  EXPECT_TRUE(game.has_logged("ACTION: attached node test:torch can not be placed at (1,0,0)"));
}

TEST(Placing, KeepsTheItemWhereTheWorldEnds) {
  SmallGame game({.settings = {{"mapgen_limit", "100"}}});
  // The first attempt, at 90, is aimed at an unloaded position although it is below the limit of
  // 100; the second is far beyond the limit. Neither may use up the item.
  game.play(R"(
    hold test:block
    place 90,0,0
    move 500,0,0
    place 500,0,0
    inv 1
    = "test:block"
  )");
  EXPECT_TRUE(game.has_logged("INFO: singleplayer tried to place node in unloaded position (90,1,0)"));
}

TEST(Placing, ARightClickGoesToTheNodeUnlessThePlayerSneaks) {
  int clicks = 0;
  SmallGame game({.test_mod = [&](Core& core) {
    core.override_item("test:rock", {.on_rightclick = [&] { ++clicks; }});
    // Returning true from this callback keeps the placed item in the hand, which is why the script
    // still finds test:block after a successful placement.
    core.register_on_placenode([] { return true; });
  }});
  game.play(R"(
    set 2,0,0 test:rock
    hold test:block
    place 2,0,0
    node 2,1,0 name
    = "air"
    keys sneak
    place 2,0,0
    node 2,1,0 name
    = "test:block"
    inv 1
    = "test:block"
  )");
  // Only the first attempt reaches the node's handler; with sneak held the block is placed
  // instead.
  EXPECT_EQ(clicks, 1);
}

TEST(Placing, ARotatedNodeMindsTheFaceAndTheSneakKey) {
  SmallGame game({.test_mod = [](Core& core) {
    core.override_item("test:trunk", {.on_place = std::bind_front(rotate_node, std::ref(core))});
  }});
  // Looking along +x, the trunk lies down against a side (18), stands upright on top (1) and hangs
  // upside down below (23). Sneak swaps the first two. The last case uses 5,2,0 because the second
  // has already filled 5,1,0.
  const struct {
    const char* above;
    const char* keys;
    int param2;
  } cases[] = {{"4,0,0", "", 18}, {"5,1,0", "", 1}, {"5,-1,0", "", 23}, {"5,0,1", "sneak", 1}, {"5,2,0", "sneak", 18}};
  for (const char* line : {"set 5,0,0 test:block", "hold test:trunk 9", "look 1,0,0"}) game.run(line);
  for (const auto& [above, keys, param2] : cases) {
    game.run(concat("keys ", keys));
    game.run(concat("place 5,0,0 ", above));
    EXPECT_EQ(game.ask_number(concat("node ", above, " param2")), param2) << above;
  }
}

TEST(Placing, TheFacePositionIsWhereTheLookMeetsTheFace) {
  SmallGame game;
  const WorldObject player = game.core().objects.get_player_by_name("singleplayer");
  player->set_properties({.eye_height = 1.5});
  const PointedThing face{.type = PointedType::node, .under = {3, 0, 0}, .above = {2, 0, 0}};
  game.run("look 2,-1,0");
  // The eye is at height 1.5 and the face at x = 2.5: the look drops 1 for every 2 forward, so it
  // arrives at 1.5 - 1.25 = 0.25.
  EXPECT_NEAR(pointed_thing_to_face_pos(player, face).distance({2.5, 0.25, 0}), 0, 1e-9);
  game.run("look 0,0,1");
  // This look runs parallel to the face and never meets it, so the middle of the face is returned.
  EXPECT_EQ(pointed_thing_to_face_pos(player, face), (Vector{2.5, 0, 0}));
}

TEST(Protection, RefusesPlacingAndDiggingAndTellsTheCallbacks) {
  std::vector<Vector> violations;
  SmallGame game({.test_mod = [&](Core& core) {
    core.register_on_protection_violation([&](Vector pos) { violations.push_back(pos); });
  }});
  // The player holds sand rather than a block, so a node that was wrongly placed would show up in
  // the count.
  game.play(R"(
    set 2,0,0 test:block
    protect 2,0,0 2,1,0 bob
    hold test:sand
    dig 2,0,0
    place 2,0,0
    count 2,0,0 2,1,0
    = {"test:block": 1, "air": 1}
    inv 1
    = "test:sand"
  )");
  // Digging reports the node itself, placing the free position above it that the new node would
  // have taken.
  EXPECT_THAT(violations, ElementsAre(Vector{2, 0, 0}, Vector{2, 1, 0}));
  EXPECT_TRUE(game.has_logged("ACTION: singleplayer tried to dig test:block at protected position (2,0,0)"));
}

TEST(Digging, WearsAToolOutAndScattersWhatDoesNotFit) {
  SmallGame game;
  game.run("set 2,0,0 4,0,0 test:rock");
  // Slots 2 to 32 are filled so that only the pick's own slot can ever become free.
  for (int slot = 2; slot <= 32; ++slot) game.run(concat("put main:", slot, " test:ice"));
  // The pick has 3 uses, so each dig adds 65535 / 3 = 21845 wear. The first rock finds no room and
  // falls into the world; the third dig breaks the pick, which empties slot 1 for the last rock.
  game.play(R"(
    hold test:pick
    dig 2,0,0
    inv 1
    = "test:pick 1 21845"
    objects 1 item
    = "test:rock"
    dig 3,0,0
    dig 4,0,0
    inv 1
    = "test:rock"
    effects sounds
    = [{"name": "snap", "gain": 0.5, "pos": [4,0,0]}]
  )");
  // The dropped item is scattered around the node, so its x is only known to within a quarter of a
  // node.
  EXPECT_NEAR(game.ask_number("objects 1 pos 1"), 2, 0.25);
}

TEST(Digging, HandsMetadataOnAndUsesAReplacedHook) {
  std::string seen;
  SmallGame game({.test_mod = [&](Core& core) {
    // The first hook still gets the metadata after the node has been dug; the second copies it to
    // the dropped item before the player receives it.
    core.override_item(
        "test:block",
        {.after_dig_node = [&](Vector, Node, const NodeMetadataTable& meta) { seen += meta.fields.at("note"); },
         .preserve_metadata = [](Vector, Node, const Metadata::Fields& meta,
                                 ItemList& drops) { drops.at(0).get_meta().set_fields(meta); }});
    // The replacement assigns seen before it calls the previous hook, and after_dig_node appends
    // to it, so the final text also proves the order.
    core.node_dig.replace([&](const auto& previous, Vector pos, Node node, WorldObject digger) {
      seen = "replaced, ";
      return previous(pos, node, digger);
    });
  }});
  game.play(R"(
    set 2,0,0 test:block
    meta 2,0,0 note hello
    dig 2,0,0
    player wielded_meta note
    = "hello"
  )");
  EXPECT_EQ(seen, "replaced, hello");
}

TEST(Drops, FollowTheTable) {
  // max_items counts entries, not items, so one entry may give both a and b, and 0 means no limit.
  // A tool name starting with ~ matches any part of the name, others must match whole. In
  // tool_groups the inner list needs all its groups and the outer list needs one match; tools and
  // tool_groups must both agree.
  const struct {
    Drop drop;
    // An empty name is a bare hand, which "~" matches; nullopt means no tool at all, which it does
    // not.
    std::optional<Name> tool;
    ItemList expected;
  } cases[] = {
      {"", "", {}},
      {DropTable{.max_items = 1}, "", {}},
      {DropTable{.max_items = 1, .items = {{.items = {"a", "b"}}, {.items = {"c"}}}}, "", {"a", "b"}},
      {DropTable{.max_items = 0, .items = {{.items = {"a"}, .rarity = 0.5}, {.items = {"c"}}}}, "", {"a", "c"}},
      {DropTable{.items = {{.items = {"a"}, .tools = {"~:p"}}, {.items = {"b"}, .tools = {"pick"}}}},
       "test:pick",
       {"a"}},
      {DropTable{.items = {{.items = {"a"}, .tools = {"~"}}}}, "", {"a"}},
      {DropTable{.items = {{.items = {"a"}, .tools = {"~"}}}}, std::nullopt, {}},
      {DropTable{.items = {{.items = {"a"}, .tool_groups = {{"pickaxe", "axe"}, "pickaxe"}}}}, "test:pick", {"a"}},
      {DropTable{.items = {{.items = {"a"}, .tools = {"test:pick"}, .tool_groups = {ToolGroups{"pickaxe", "axe"}}}}},
       "test:pick",
       {}},
      {DropTable{.items = {{.items = {"a"}, .inherit_color = true}}}, "", {R"(a 1 0 "palette_index"="64")"}},
  };
  SmallGame game;
  Core& core = game.core();
  for (const auto& [drop, tool, expected] : cases) {
    core.override_item("test:trunk", {.drop = drop});
    // param2 65 is colour 64 plus facing 1, and only the colour is handed on by inherit_color.
    EXPECT_EQ(core.get_node_drops({"test:trunk", 65}, tool), expected);
  }

  core.override_item("test:trunk", {.drop = DropTable{.items = {{.items = {"rare"}, .rarity = 16}}}});
  std::size_t found = 0;
  for (int dig = 0; dig < 3200; ++dig) found += core.get_node_drops({"test:trunk"}, "").size();
  // The mean is 3200 / 16 = 200 with a standard deviation of about 14, so a margin of 50 makes a
  // chance failure very rare.
  EXPECT_NEAR(static_cast<double>(found), 200, 50);
}

TEST(Eating, HealsAndLeavesTheReplacement) {
  SmallGame game({.test_mod = [](Core& core) {
    core.register_craftitem("test:soup", {.on_use = item_eat(core, 3, "test:ice")});
  }});
  // While soup is left in the hand the ice goes to another slot; after the last one it takes the
  // emptied hand. Two helpings of 3 raise the health from 10 to 16.
  game.play(R"(
    hp 10
    hold test:soup 2
    use
    inv 2
    = "test:ice"
    use
    inv 1
    = "test:ice"
    player hp
    = 16
  )");
  // A callback that returns a stack ends the eating there, so the soup is not used up.
  game.core().register_on_item_eat([](int, const ItemStack&, ItemStack& stack) { return stack; });
  game.play(R"(
    hold test:soup
    use
    inv 1
    = "test:soup"
  )");
}

TEST(Dropping, ThrowsTheStackOrKeepsItWhole) {
  SmallGame game;
  // The velocity is the look direction times 2.9, with 2 added upwards.
  game.play(R"(
    hold test:ice 5
    look 1,0,0
    drop
    objects
    = [{"name": "__builtin:item", "pos": [0,1.2,0], "velocity": [2.9,2,0], "item": "test:ice 5"}]
    inv 1
    = ""
  )");
  ItemStack stack = "test:ice 5";
  // No object can be made this far out, so the call reports failure and leaves the stack
  // untouched.
  EXPECT_FALSE(game.core().item_drop(stack, {}, {5000, 0, 0}));
  EXPECT_EQ(stack.get_count(), 5);
}

}  // namespace
}  // namespace keldra
