/*
 * Drops items in a small single-player world, lets time pass and checks how they merge, slide,
 * leave solid nodes, age, get picked up and read their saved data. Items are added straight
 * through core.objects, and the state is then asked for by object number, where 1 is the first one
 * found. Steps are in seconds, and results that depend on motion are compared with a tolerance or
 * a bound.
 */
#include "builtin/game/item_entity.h"
#include "tests/game/small_game.h"

namespace keldra {
namespace {

TEST(DroppedItems, MergeOnlyWhenEqualAndWhenAllOfThemFit) {
  // The number is the time in seconds between the two drops. 10 and 10 make 20, but not when
  // dropped at the same moment. 60 and 50 are more than a stack holds, and then no part moves
  // over. Different metadata also keeps equal items apart.
  const struct {
    const char* first;
    const char* second;
    double apart;
    const char* result;
  } cases[] = {
      {"test:ice 10", "test:ice 10", 2, "test:ice 20"},
      {"test:ice 10", "test:ice 10", 0, "test:ice 10"},
      {"test:ice 60", "test:ice 50", 2, "test:ice 60"},
      {"test:ice 10", R"(test:ice 10 0 "a"="b")", 2, "test:ice 10"},
  };
  for (const auto& [first, second, apart, result] : cases) {
    SmallGame game;
    game.run("set 0,-1,0 test:block");
    game.core().objects.add_item({}, first);
    if (apart > 0) game.run(concat("step ", apart));
    game.core().objects.add_item({0.2, 0, 0}, second);
    game.run("step 2");
    EXPECT_EQ(game.ask("objects 1 item"), result);
  }
}

TEST(DroppedItems, SlideOnIceAndStopOnAnythingElse) {
  SmallGame game;
  game.run("set 0,-1,0 20,-1,0 test:ice");
  game.run("set 0,-1,3 20,-1,3 test:block");
  // Both start with speed 3, the one at z = 0 over ice and the one at z = 3 over plain blocks.
  for (const double z : {0, 3}) game.core().objects.add_item({0, -0.2, z}, "test:sand")->set_velocity({3, 0, 0});
  game.run("step 10");
  // Slowed by 4/7 of its speed in each second, it goes 7/4 of its first speed.
  EXPECT_NEAR(game.ask_number("objects 1 pos 1"), 5.4, 0.4);
  // Exactly 0, so a slow item is brought to a halt and does not creep on.
  EXPECT_EQ(game.ask_number("objects 1 velocity 1"), 0);
  EXPECT_LT(game.ask_number("objects 2 pos 1"), 1);
}

TEST(DroppedItems, ArePushedOutOfASolidNode) {
  SmallGame game;
  game.run("set -1,-1,-1 3,1,1 test:block");
  // Leaves one open side, towards positive x, in the solid mass around the item at 0,0,0. The
  // border of that node is at 0.5, so an x above 0.7 means that it got out; its height then shows
  // it resting on the floor at -0.5.
  game.run("set 1,0,0 2,0,0 air");
  game.core().objects.add_item({}, "test:sand");
  game.run("step 2");
  EXPECT_GT(game.ask_number("objects 1 pos 1"), 0.7);
  EXPECT_NEAR(game.ask_number("objects 1 pos 2"), -0.5 + 0.2216, 0.01);
}

TEST(DroppedItems, KeepTheirAgeOverARestartAndExpire) {
  SmallGame game({.settings = {{"item_entity_ttl", "10"}}});
  game.run("set 0,-1,0 test:block");
  game.core().objects.add_item({}, "test:sand 3");
  // Six seconds before the restart and three after make 9, under the limit of 10; two more pass
  // it. Had the age started again, the item would still be there at the end.
  game.run("step 6");
  game.restart();
  game.play(R"(
    step 3
    objects 1 item
    = "test:sand 3"
    step 2
    objects
    = []
  )");
}

TEST(DroppedItems, ArePickedUpAsFarAsThereIsRoom) {
  SmallGame game;
  // Slot 1 has room for 5 more sand, as a stack ends at 99, and ice blocks the other 31. Of the 20
  // dropped, 15 stay behind until the hand is emptied.
  for (int slot = 1; slot <= 32; ++slot) game.run(concat("put main:", slot, slot == 1 ? " test:sand 94" : " test:ice"));
  game.core().objects.add_item({}, "test:sand 20");
  game.play(R"(
    punch @__builtin:item
    objects 1 item
    = "test:sand 15"
    hold ""
    punch @__builtin:item
    objects
    = []
    inv 1
    = "test:sand 15"
  )");
}

TEST(DroppedItems, ReadOlderAndDamagedStaticData) {
  // In order: a bare item string, a table whose age has the wrong type but whose item is still
  // used, a table cut short, and one with an item of the wrong type. The last two leave no item.
  const std::pair<const char*, const char*> cases[] = {{"test:sand 4", "test:sand 4"},
                                                       {"return {itemstring = \"gone:item\", age = true}", "gone:item"},
                                                       {"return {", ""},
                                                       {"return {itemstring = {}, age = \"x\"}", ""}};
  SmallGame game;
  for (const auto& [data, itemstring] : cases) {
    const WorldObject object = game.core().objects.add_entity({}, "__builtin:item", data);
    game.run("step 0.1");
    // The handle is tested again after the step, since bad data must not remove the object and the
    // cast below needs it.
    ASSERT_TRUE(object);
    EXPECT_EQ(object.as<DroppedItem>()->itemstring, itemstring);
  }
}

}  // namespace
}  // namespace keldra
