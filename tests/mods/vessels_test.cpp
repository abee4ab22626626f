/*
 * Checks the vessels shelf and the recipes for vessels. The shelf test moves stacks in and out
 * through a player's inventory and reads the text and form stored in the node, which must follow
 * each change.
 */
#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

TEST(VesselsShelf, HoldsVesselsOnlyAndShowsHowMany) {
  Scenario game;
  game.play(R"(
    set 1,0,0 vessels:shelf
    node 1,0,0 meta infotext
    = "Empty Vessels Shelf"
    put main:1 vessels:glass_bottle 3
    put main:2 vessels:steel_bottle 2
    put main:3 default:stone
    transfer main:1 1,0,0:vessels:1
    transfer main:2 1,0,0:vessels:2
    transfer main:3 1,0,0:vessels:3
    transfer 1,0,0:vessels:2 1,0,0:vessels:16
    dig 1,0,0
  )");
  // 3 and 2 bottles make 5, as the stone was refused. That the node still answers shows that a
  // filled shelf cannot be dug.
  EXPECT_EQ(game.ask("node 1,0,0 meta infotext"), "Vessels Shelf (5 items)");
  EXPECT_THAT(game.take_log(), testing::Contains("ACTION: singleplayer moves stuff in vessels shelf at (1,0,0)"));
  const std::string form = game.ask("node 1,0,0 meta formspec");
  // Only empty slots get a picture. Slot 1 is filled, so the first stands at slot 2; slot 16 is
  // filled, so the last stands at slot 15.
  EXPECT_THAT(form, testing::HasSubstr("gui_hb_bg.png]image[1,0.3;1,1;vessels_shelf_slot.png]"));
  EXPECT_THAT(form, testing::EndsWith("image[6,1.3;1,1;vessels_shelf_slot.png]"));

  game.play("transfer 1,0,0:vessels:1 main:1");
  EXPECT_EQ(game.ask("node 1,0,0 meta infotext"), "Vessels Shelf (2 items)");
  EXPECT_EQ(game.core().registered_nodes["vessels:shelf"]->on_blast(Vector{1, 0, 0}, 1),
            (ItemList{"vessels:steel_bottle 2", "vessels:shelf"}));
}

TEST(Vessels, AreMadeAndRecycledAlsoWithoutDungeonLoot) {
  Scenario game({.without = {"dungeon_loot"}});
  const ItemStack g = "default:glass";
  EXPECT_EQ(crafted(game, 3, {g, {}, g, g, {}, g, g, g, g}), "vessels:drinking_glass 14");
  // Seven glass make 14 drinking glasses, and two of those make one glass again.
  EXPECT_EQ(crafted(game, 3, ItemList(2, "vessels:drinking_glass")), "vessels:glass_fragments");
  EXPECT_EQ(cooked(game, "vessels:glass_fragments"), "default:glass");
}

}  // namespace
}  // namespace keldra
