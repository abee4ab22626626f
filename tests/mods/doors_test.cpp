/*
 * Checks doors, trapdoors and gates through placing, right-clicking, digging, explosions and the
 * object other code uses to work them. A door is a lower node plus a hidden node above it;
 * swinging swaps the lower node's name and rotation, guided by a state kept in its metadata. The
 * expectations therefore compare a node's name together with its rotation value. Where one game
 * serves several rounds, each round sets its nodes anew.
 */
#include "mods/doors/doors.h"

#include <gmock/gmock.h>

#include "tests/support/probes.h"

namespace keldra {
namespace {

doors::Doors& doors_of(Scenario& game) { return mod_of<doors::Doors>(game.core(), "doors"); }

// The second door is placed onto snow, which it replaces, and becomes the mirrored kind because it
// stands beside the first. Opening turns "_a 0" into "_c 1" and "_b 0" into "_d 3", and closing
// brings both back.
TEST(Doors, SideBySideMakeADoubleDoorWhoseWingsSwingApart) {
  Scenario game;
  game.play(R"(
    set 0,-1,2 1,-1,2 default:stone
    set 1,0,2 default:snow
    hold doors:door_wood 3
    look 0,0,1
    place 0,-1,2
    place 1,0,2
    inv 1
    = "doors:door_wood"
  )");
  EXPECT_EQ(node_at(game, "0,1,2"), "doors:hidden 0");
  EXPECT_EQ(node_at(game, "1,1,2"), "doors:hidden 3");

  // Asking for effects also empties them, so this drops what placing caused and the next question
  // finds the opening sound first.
  game.ask("effects");
  game.play("place 0,0,2\nplace 1,0,2");
  EXPECT_EQ(node_at(game, "0,0,2"), "doors:door_wood_c 1");
  EXPECT_EQ(node_at(game, "1,0,2"), "doors:door_wood_d 3");
  game.play(R"(
    effects sounds 1
    = {"name": "doors_door_open", "gain": 0.06, "pos": [0, 0, 2]}
    place 0,0,2
    place 1,0,2
    effects sounds 1
    = {"name": "doors_door_close", "gain": 0.13, "pos": [0, 0, 2]}
  )");
  EXPECT_EQ(node_at(game, "0,0,2"), "doors:door_wood_a 0");
  EXPECT_EQ(node_at(game, "1,0,2"), "doors:door_wood_b 0");
}

TEST(Doors, NeedTwoFreeUnprotectedCellsInsideTheWorld) {
  Scenario game({.settings = {{"mapgen_limit", "100"}}});
  // Each attempt fails for its own reason: stone in the upper cell, an upper cell protected by
  // bob, a target cell already filled with stone, a place beyond the limit of 100, and pointing at
  // nothing. The item must survive them all.
  game.play(R"(
    set 1,-1,0 3,-1,0 default:stone
    set 1,1,0 default:stone
    protect 2,1,0 2,1,0 bob
    hold doors:door_wood
    place 1,-1,0
    place 2,-1,0
    place 3,-1,0 1,1,0
    place 500,0,0
    place
    inv 1
    = "doors:door_wood"
  )");
}

TEST(Doors, TakeTheirUpperHalfAlongAndNothingElse) {
  Scenario game;
  // The sand drops to the floor, which it could not do if the hidden half had stayed. The second
  // door has a trapdoor where its hidden half should be, and digging it must leave that alone.
  game.play(R"(
    set 1,-1,0 3,-1,0 default:stone
    hold doors:door_wood
    place 1,-1,0
    set 1,2,0 default:sand
    dig 1,0,0
    inv 1
    = "doors:door_wood"
    step 2
    count 1,0,0 1,2,0
    = {"default:sand": 1, "air": 2}
    set 3,0,0 doors:door_wood_a
    set 3,1,0 doors:trapdoor_steel
    dig 3,0,0
    node 3,1,0 name
    = "doors:trapdoor_steel"
  )");
}

TEST(Doors, ToggleByTheirStateAndRefuseOneThatMakesNoSense) {
  struct Case {
    const char* before;
    const char* state;
    const char* after;
  };
  // An empty state is worked out from the node, so "_b 0" opens to "_d 3". A stored state outranks
  // the node's name: "_a 1" with state 3 becomes "_b 2". A rotation of 5, or a state of 4 or one
  // that is no number, leaves the node as it was.
  const Case cases[] = {{"_b 0", "", "_d 3"},  {"_d 3", "", "_c 0"},    {"_a 1", "3", "_b 2"},   {"_a 5", "0", "_a 5"},
                        {"_a 0", "4", "_a 0"}, {"_a 0", "nan", "_a 0"}, {"_a 0", "ajar", "_a 0"}};
  Scenario game;
  for (const Case& c : cases) {
    game.play(concat("set 1,0,0 doors:door_wood", c.before));
    game.core().map.get_meta({1, 0, 0}).set_string("state", c.state);
    game.play("place 1,0,0");
    EXPECT_EQ(node_at(game, "1,0,0"), concat("doors:door_wood", c.after)) << c.before << " in state " << c.state;
  }
}

TEST(Doors, LockedOnesWithstandStrangersAndExplosions) {
  Scenario game({.server = true});
  game.play("join ann\njoin bob\nset 1,-1,0 default:stone");
  for (const char* item :
       {"doors:door_steel", "doors:trapdoor_steel", "xpanes:door_steel_bar", "xpanes:trapdoor_steel_bar"}) {
    SCOPED_TRACE(item);
    game.play(concat("as ann\nhold ", item, "\nplace 1,-1,0"));
    EXPECT_THAT(game.ask("node 1,0,0 meta infotext"), testing::EndsWith("\nOwned by ann"));
    const std::string shut = node_at(game, "1,0,0");
    game.play(R"(
      as bob
      place 1,0,0
      hold screwdriver:screwdriver
      use 1,0,0
      hold keys:key
      place 1,0,0
      hold default:pick_diamond
      dig 1,0,0
    )");
    const NodeDef& def = *game.core().registered_nodes[game.core().map.get_node({1, 0, 0}).name];
    // The blast handler is called directly: no drops, and the node unchanged below, mean that the
    // locked door stood firm.
    EXPECT_TRUE(def.on_blast(Vector{1, 0, 0}, 1).empty());
    EXPECT_EQ(node_at(game, "1,0,0"), shut);

    game.play("as ann\nplace 1,0,0");
    EXPECT_TRUE(doors_of(game).get({1, 0, 0})->state());
    game.play("hold default:pick_diamond\ndig 1,0,0");
    EXPECT_EQ(game.ask("inv 2"), item);
    // Slot 1 holds the pick, so the dug item lands in slot 2; emptying it makes the next round's
    // item land there too.
    game.play("put main:2 \"\"");
  }
}

// The drops name the item and not the node that stood there, whether shut or open. All four cells
// are air afterwards, so the handler also removes the nodes, including the door's hidden half.
TEST(Doors, UnlockedOnesAreBlownIntoTheirItem) {
  Scenario game;
  game.play("set 1,-1,0 default:stone\nhold doors:door_glass\nplace 1,-1,0\nset 2,0,0 doors:trapdoor_open");
  const ItemMap& nodes = game.core().registered_nodes;
  EXPECT_EQ(nodes["doors:door_glass_a"]->on_blast(Vector{1, 0, 0}, 1), ItemList{"doors:door_glass"});
  EXPECT_EQ(nodes["doors:trapdoor_open"]->on_blast(Vector{2, 0, 0}, 1), ItemList{"doors:trapdoor"});
  game.play(R"(
    count 1,0,0 2,1,0
    = {"air": 4}
  )");
}

// With no actor given, bob's ownership does not stop the door. The calls return whether something
// changed, so closing a shut door or opening an open one gives false.
TEST(DoorObject, WorksALockWithoutAnActorAndDoesNothingOnceItsNodeIsGone) {
  Scenario game;
  for (const char* node : {"doors:door_steel_a", "doors:trapdoor_steel"}) {
    SCOPED_TRACE(node);
    game.play(concat("set 1,0,0 ", node, "\nmeta 1,0,0 owner bob"));
    const doors::DoorObject door = doors_of(game).get({1, 0, 0}).value();
    EXPECT_FALSE(door.close());
    EXPECT_TRUE(door.open());
    EXPECT_FALSE(door.open());
    EXPECT_TRUE(door.close());

    // The same object now faces a gate, with a state in its metadata that could pass for a door's.
    // It has to look at the node again at each call; the gate is no door either, so get finds
    // nothing.
    game.play("set 1,0,0 doors:gate_wood_open\nmeta 1,0,0 state 1");
    EXPECT_FALSE(door.state() || door.toggle() || door.open() || door.close() || doors_of(game).get({1, 0, 0}));
    EXPECT_EQ(node_at(game, "1,0,0"), "doors:gate_wood_open 0");
  }
}

TEST(Doors, OfOlderWorldsAreConvertedWhenTheyLoadAndKeepTheirOwner) {
  // Starting without the mod allows the old node names to be stored unconverted; the restart with
  // it then has to convert them.
  Scenario game({.without = {"doors"}});
  game.play(R"(
    set 1,0,0 2,0,0 :doors:door_steel_b_1 1
    set 3,0,0 4,0,0 :doors:door_steel_b_2 1
    meta 2,0,0 right 1
    meta 4,0,0 right 1
    meta 1,0,0 doors_owner bob
  )");
  game.restart_without({});
  // The player is not bob, so this right-click must leave the converted door shut, as its state 0
  // below shows.
  game.play("place 1,0,0");
  EXPECT_EQ(game.ask("node 1,0,0 meta owner"), "bob");

  Strings doors;
  for (const int x : {1, 2, 3, 4}) {
    doors.push_back(concat(node_at(game, concat(x, ",0,0")), ", state ",
                           game.ask(concat("node ", x, ",0,0 meta state")), ", ", node_at(game, concat(x, ",1,0"))));
  }
  // The old name's last digit and the "right" mark together choose the result: 1 without the mark
  // gives state 0 and with it 3, while 2 gives 1 and 2. The missing hidden upper halves are added
  // too.
  EXPECT_THAT(doors, testing::ElementsAre("doors:door_steel_a 1, state 0, doors:hidden 1",
                                          "doors:door_steel_a 1, state 3, doors:hidden 1",
                                          "doors:door_steel_b 1, state 1, doors:hidden 0",
                                          "doors:door_steel_b 1, state 2, doors:hidden 0"));
}

TEST(Doors, TheOlderRegistrationFallsBackOnATileAndKeepsItsOwnRightClick) {
  Scenario game({.test_mod = [](Core& core) {
    // The definition brings its own right-click handler, which does nothing; the door staying
    // "test:vault_a" shows that it was not replaced by the one that swings doors.
    mod_of<doors::Doors>(core, "doors")
        .register_door("test:vault", {.node = {.on_rightclick = [] {}}, .only_placer_can_open = true});
  }});
  EXPECT_THAT(game.take_log(),
              testing::Contains(
                  "WARNING: test registered door \"test:vault\" using deprecated API method \"doors.register_door()\" "
                  "but did not provide the \"tiles\" parameter. A fallback tiledef will be used instead."));
  game.play(R"(
    item test:vault_d tiles 1 name
    = "doors_door_steel.png"
    set 1,0,0 test:vault_a
    place 1,0,0
    node 1,0,0 name
    = "test:vault_a"
  )");
}

TEST(TrapdoorsAndGates, SwingInPlaceAndDropTheirClosedForm) {
  Scenario game;
  const TextMap<std::string> opened = {{"doors:trapdoor", "doors:trapdoor_open"},
                                       {"doors:gate_pine_wood_closed", "doors:gate_pine_wood_open"}};
  for (const auto& [closed, open] : opened) {
    // The empty hand clears what the previous round left in slot 1, so the dug item lands there.
    // Rotation 2 must outlast each swing.
    game.play(concat("hold \"\"\nset 1,0,0 ", closed, " 2\nplace 1,0,0"));
    EXPECT_EQ(node_at(game, "1,0,0"), open + " 2");
    game.play("place 1,0,0");
    EXPECT_EQ(node_at(game, "1,0,0"), closed + " 2");
    game.play("place 1,0,0\ndig 1,0,0");
    EXPECT_EQ(game.ask("inv 1"), closed);
  }
  EXPECT_EQ(crafted(game, 3, ItemList(6, "default:aspen_wood")), "doors:trapdoor 2");
  EXPECT_EQ(burn_time(game, "doors:gate_pine_wood_closed"), 6);
}

}  // namespace
}  // namespace keldra
