/*
 * Checks explosions: how charges merge and chain, what they spare, and how they treat players,
 * drops and the map. Some tests burn a fuse and let time pass; others call `boom` or the node's
 * timer directly to start the blast at once. Results are read from the log line with the blast's
 * radius, from nodes and from objects lying about.
 */
#include "mods/tnt/tnt.h"

#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

using testing::Contains;

tnt::Tnt& tnt_of(Core& core) { return *core.globals.find<tnt::Tnt>("tnt"); }

// Anything within 100 nodes of the origin that is not a player counts as a drop, so a scene using
// this must hold no other objects.
ItemList dropped_items(Scenario& game) {
  ItemList items;
  for (const WorldObject object : game.core().objects.get_objects_inside_radius({}, 100)) {
    if (!object->is_player()) items.emplace_back(*object->get_properties().wield_item);
  }
  return items;
}

TEST(Tnt, AFuseSetsOffAChainThatSparesALockedChestAndAProtectedArea) {
  Scenario game;
  // The charge at 5,0,0 merges with those at 6,0,0 and 5,0,1, and three charges of radius 3 give 3
  // * 1.44 = 4.3, cut to 4. The one at 8,0,0 goes off by itself with radius 3. Of the six nodes
  // counted in bob's area three are stone, one is the untouched charge and two were air.
  game.play(R"(
    move -20,0,0
    set 0,-1,-3 20,-1,3 default:stone
    set 1,0,0 4,0,0 tnt:gunpowder
    hold tnt:tnt 3
    place 5,-1,0
    place 6,-1,0
    set 5,0,1 tnt:tnt
    place 8,-1,0
    set 5,0,-1 default:chest_locked
    set 5,0,2 tnt:tnt
    protect 4,-1,2 6,0,3 bob
    hold default:torch
    punch 1,0,0
    step 4.1
    node 5,0,0 name
    = "tnt:tnt_burning"
    step 4.5
    count 5,-1,0 9,0,0
    = {"air": 10}
    node 5,0,-1 name
    = "default:chest_locked"
    count 4,-1,2 6,0,2
    = {"air": 2, "default:stone": 3, "tnt:tnt": 1}
  )");
  const Strings log = game.take_log();
  EXPECT_THAT(log, Contains("ACTION: singleplayer ignites tnt:gunpowder at (1,0,0)"));
  EXPECT_THAT(log, Contains("ACTION: TNT owned by singleplayer detonated at (5,0,0) with radius 4"));
  EXPECT_THAT(log, Contains("ACTION: A TNT explosion occurred at (8,0,0) with radius 3"));
}

TEST(Tnt, TheRadiusGrowsWithTheChargesThatMerge) {
  // The radius grows with the cube root of the charges and is cut to a whole number: 2 give 3.78,
  // so 3, and 27 give 9. For 64 and 125 the computed root falls just short of 4 and 5, hence 11
  // and 14 instead of 12 and 15.
  const std::pair<const char*, int> cases[] = {
      {"0,0,0 1,0,0", 3}, {"-1,-1,-1 1,1,1", 9}, {"-1,-1,-1 2,2,2", 11}, {"-2,-2,-2 2,2,2", 14}};
  // A radius that is not a number must fall back to 3.
  Scenario game({.settings = {{"tnt_radius", "nan"}}});
  for (const auto& [box, radius] : cases) {
    game.run(concat("set ", box, " tnt:tnt"));
    // Calling the timer directly spares the wait for the fuse.
    game.core().registered_nodes["tnt:tnt_burning"]->on_timer(Vector(), 4);
    EXPECT_THAT(game.take_log(), Contains(concat("ACTION: A TNT explosion occurred at (0,0,0) with radius ", radius)));
  }
}

TEST(Tnt, HurtsAndPushesPlayersAndSetsWoodAlight) {
  Scenario game;
  game.run("set 0,1,0 default:wood");
  game.run("move 3,0,0");
  tnt_of(game.core()).boom({}, {.radius = 3});
  game.play(R"(
    player hp
    = 12
    player velocity
    = [4,0,0]
    node 0,1,0 name
    = "fire:basic_flame"
  )");
  // The flame needs a running timer as well as its node.
  EXPECT_GE(game.ask_number("node 0,1,0 timer"), 30);
}

TEST(Tnt, KeepsDifferentItemsApartAndThrowsOneStackOfEachNameAtMost) {
  Scenario game;
  game.play(R"(
    move 20,0,0
    set 1,0,0 default:chest
    put 1,0,0:main:1 default:paper 1 0 "secret"="a"
    put 1,0,0:main:2 default:paper 1 0 "secret"="b"
    put 1,0,0:main:3 default:stick 99
    put 1,0,0:main:4 default:stick 99
  )");
  tnt_of(game.core()).boom({}, {.radius = 3});

  Strings secrets;
  int sticks = 0;
  for (const ItemStack& item : dropped_items(game)) {
    // The chest held 198 sticks, of which 99 are thrown, in stacks of 9 at most. The papers differ
    // in their metadata and must not be merged.
    EXPECT_LE(item.get_count(), 9);
    if (item.get_name() == "default:paper") secrets.push_back(item.get_meta().get_string("secret"));
    if (item.get_name() == "default:stick") sticks += item.get_count();
  }
  EXPECT_THAT(secrets, testing::UnorderedElementsAre("a", "b"));
  EXPECT_EQ(sticks, 99);
}

TEST(Tnt, ChangesTheMapInTwoBulkReadsAndWrites) {
  Scenario game;
  // The scene holds what could tempt a blast into extra map calls: a filled chest, wood that
  // burns, sand that can fall and a second charge.
  game.play(R"(
    move 20,0,0
    set -3,-1,-3 3,-1,3 default:stone
    set 1,0,0 default:chest
    put 1,0,0:main:1 default:stick 5
    set -1,0,0 default:wood
    set 0,2,1 0,3,1 default:sand
    set 0,0,-1 tnt:tnt
  )");
  const MapUses uses = map_uses(game, [&] { tnt_of(game.core()).boom({}, {.radius = 3}); });
  EXPECT_EQ(uses.bulk_reads, 2);
  EXPECT_EQ(uses.bulk_writes, 2);
}

TEST(Tnt, OtherKindsUseUpTheirOwnBlockAsOneCharge) {
  Scenario game({.test_mod = [](Core& core) {
    tnt_of(core).register_tnt({.name = "test:rude", .radius = 2, .ignore_protection = true});
    tnt_of(core).register_tnt({.name = "central", .radius = 2, .explode_center = true});
  }});
  game.run("protect -5,-5,-5 5,5,5 bob");
  for (const char* name : {"test:rude", "tnt:central"}) {
    game.run("set 0,-1,0 default:stone");
    game.run(concat("set 0,0,0 ", name, "_burning"));
    game.run("step 10 0.5");
    EXPECT_THAT(game.take_log(), Contains("ACTION: A TNT explosion occurred at (0,0,0) with radius 2").Times(1));
    EXPECT_EQ(game.ask("node 0,0,0 name"), "air");
    // The second letter tells the names apart: "test:rude" ignores bob's protection and breaks the
    // stone, "tnt:central" does not.
    EXPECT_EQ(game.ask("node 0,-1,0 name"), name[1] == 'e' ? "air" : "default:stone");
  }
  EXPECT_EQ(game.ask("item test:rude tiles 1"), "rude_top.png");
}

// Burning TNT of the base game at the centre merges as a charge, whatever the blast's own name, and
// the blast node is set only without either flag.
TEST(Tnt, ExplodingAtTheCentreAddsOneChargeToThoseThatMerge) {
  const struct {
    tnt::TntDef def;
    bool sets_blast_node;
    int radius;
  } cases[] = {
      {{.name = "tnt:tnt", .radius = 4}, true, 4},
      {{.name = "tnt:tnt", .radius = 4, .explode_center = true}, false, 5},
      {{.name = "tnt:tnt", .radius = 4, .ignore_protection = true}, false, 4},
      {{.radius = 4, .explode_center = true}, false, 5},
  };
  int blast_nodes = 0;
  Scenario game(
      {.test_mod = [&](Core& core) { core.override_item("tnt:boom", {.on_construct = [&] { ++blast_nodes; }}); }});
  game.run("move 40,0,0");
  for (const auto& [def, sets_blast_node, radius] : cases) {
    blast_nodes = 0;
    game.run("set 0,-1,0 default:stone");
    game.run("set 0,0,0 tnt:tnt_burning");
    tnt_of(game.core()).boom({}, def);
    EXPECT_THAT(game.take_log(), Contains(concat("ACTION: A TNT explosion occurred at (0,0,0) with radius ", radius)))
        << def.name << def.explode_center;
    EXPECT_EQ(blast_nodes, sets_blast_node ? 1 : 0) << def.name << def.explode_center;
  }
}

TEST(Tnt, IsOffOnAServerWhileGunpowderStillBurns) {
  Scenario game({.server = true});
  // The second gunpowder lies diagonally, one across and one up, and must still catch fire.
  game.play(R"(
    item tnt:tnt
    = null
    recipes tnt:tnt_stick
    = []
    set 0,0,0 tnt:gunpowder_burning
    set 1,1,0 tnt:gunpowder
    step 2.2
    count 0,0,0 1,1,0
    = {"air": 4}
  )");
}

}  // namespace
}  // namespace keldra
