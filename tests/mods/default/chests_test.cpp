/*
 * Tests how chests open, close, guard their contents, survive blasts and take over the contents of
 * an older layout. Scripts act as players: "place" on a chest opens it, "submit" with quit=true
 * ends its use, and the lid falls only after a delay, so a "step" has to pass before the closed
 * node can be seen. The locked chest adds an owner and a key secret, both kept in the node's
 * metadata, and those tests call the node's key callbacks directly. The upgrade test likewise
 * calls the registered action itself.
 */
#include "tests/mods/default/default_game.h"

namespace keldra::default_ {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector chest{0, 0, 0};

// Both players open the chest, and ann's leaving must not shut it on bob. His scroll event and the
// quit of a different form do not count as closing it.
TEST(Chest, StaysOpenUntilTheLastPlayerIsDone) {
  DefaultGame game({.server = true});
  game.play(R"(
    join ann
    set 0,0,0 default:chest 3
    place 0,0,0
    step 0.25
    [ann] form default:chest
    hold default:dirt
    transfer main:1 0,0,0:main:32
    join bob
    place 0,0,0
    submit default:chest scroll=1
    submit other quit=true
    as ann
    submit default:chest quit=true
    step 1
    node 0,0,0 name
    = "default:chest_open"
  )");
  EXPECT_THAT(game.take_log(), Contains("ACTION: ann moves default:dirt to chest at (0,0,0)"));
  // Each player who opens the chest causes a sound, and no closing sound may be among them yet.
  EXPECT_THAT(game.take_sounds(), ElementsAre("default_chest_open", "default_chest_open"));
  // Leaving the game ends bob's use without a submitted form. The chest, which holds ann's dirt,
  // must outlast the dig, and param2 must still be 3 after the lid went up and down.
  game.play(R"(
    as bob
    leave
    step 0.25
    dig 0,0,0
    node 0,0,0 name
    = "default:chest"
    node 0,0,0 param2
    = 3
  )");
  EXPECT_THAT(game.take_sounds(), ElementsAre("default_chest_close"));
}

TEST(Chest, LidMovesOnlyUnderWhatLeavesItRoom) {
  DefaultGame game;
  const TextMap<bool> opens_under = {{"air", true},
                                     {"default:sign_wall_wood", true},
                                     {"default:ladder_steel", true},
                                     {"default:torch", false},
                                     {"default:snow", false},
                                     {":gone:node", false}};
  // The chest is set afresh in each round, as it would otherwise still be open from the round
  // before. An unregistered node above counts as blocking.
  for (const auto& [above, opens] : opens_under) {
    game.play(concat("set 0,0,0 default:chest\nset 0,1,0 ", above, "\nplace 0,0,0"));
    EXPECT_EQ(game.name_at(chest), opens ? "default:chest_open" : "default:chest") << above;
  }
}

// The delayed closing has to look at the world again when it runs. First the same player reopens
// the chest within the delay, so it stays open. Then opening a second chest ends the use of the
// first. Last, the second is replaced by stone before its lid falls, and the stone must not be
// overwritten.
TEST(Chest, ClosesLateOnlyWhatIsStillThereAndUnused) {
  DefaultGame game;
  game.play(R"(
    set 0,0,0 1,0,0 default:chest
    place 0,0,0
    submit default:chest quit=true
    place 0,0,0
    step 1
    node 0,0,0 name
    = "default:chest_open"
    place 1,0,0
    step 1
    node 0,0,0 name
    = "default:chest"
    submit default:chest quit=true
    set 1,0,0 default:stone
    step 1
    node 1,0,0 name
    = "default:stone"
  )");
}

TEST(Chest, OnlyAClosedUnlockedOneIsBlownUp) {
  DefaultGame game;
  for (const std::string name : {"default:chest_open", "default:chest_locked", "default:chest_locked_open"}) {
    game.play("set 0,0,0 " + name);
    EXPECT_THAT(game.def_at(chest).on_blast(chest, 1), IsEmpty());
    EXPECT_EQ(game.name_at(chest), name);
  }
  game.play("set 0,0,0 default:chest\nput 0,0,0:main:9 default:dirt 2");
  // The stack in slot 9 comes out without the empty slots around it, followed by the chest itself.
  EXPECT_EQ(game.def_at(chest).on_blast(chest, 1), (ItemList{"default:dirt 2", "default:chest"}));
}

TEST(LockedChest, LetsInOnlyItsOwnerAndItsKey) {
  DefaultGame game(
      {.server = true, .test_mod = [](Core& core) { core.register_craftitem("test:key", {.groups = {{"key", 1}}}); }});
  // The longer delimiter is needed because the infotext contains a closing parenthesis followed by
  // a quote, which would end a plain raw string.
  game.play(R"script(
    join ann
    set 0,-1,0 default:stone
    hold default:chest_locked
    place 0,-1,0
    node 0,0,0 meta infotext
    = "Locked Chest (owned by ann)"
    join bob
    dig 0,0,0
    put 0,0,0:main:1 default:diamond
    hold test:key
    place 0,0,0
    transfer 0,0,0:main:1 main:2
    transfer 0,0,0:main:1 0,0,0:main:2
    transfer main:1 0,0,0:main:3
    node 0,0,0 name
    = "default:chest_locked"
    node 0,0,0 lists main 1
    = "default:diamond"
    inv 1
    = "test:key"
  )script");

  const NodeDef& def = game.def_at(chest);
  const WorldObject ann = game.core().objects.get_player_by_name("ann");
  const WorldObject bob = game.core().objects.get_player_by_name("bob");
  // A player who does not own the chest gets no value at all, so no key can be cut for him.
  EXPECT_FALSE(def.on_skeleton_key_use(chest, bob, "stolen"));
  EXPECT_EQ(def.on_skeleton_key_use(chest, ann, "first").value().secret, "first");
  // The secret is fixed by the first key. A later proposal is ignored and the stored one returned,
  // so that keys cut earlier go on fitting.
  EXPECT_EQ(def.on_skeleton_key_use(chest, ann, "second").value().secret, "first");

  // The key that bob holds carries no secret yet, so no form may open.
  def.on_key_use(chest, bob);
  EXPECT_EQ(game.ask("player form"), "null");
  ItemStack older_key("test:key");
  // Older keys keep their secret as JSON in the metadata string, and that form has to be
  // understood too. With it in hand, bob may also take items and open the lid.
  older_key.set_metadata(R"({"secret": "first"})");
  bob->set_wielded_item(older_key);
  def.on_key_use(chest, bob);
  game.play(R"(
    player form name
    = "default:chest_locked"
    transfer 0,0,0:main:1 main:2
    inv 2
    = "default:diamond"
    place 0,0,0
    node 0,0,0 name
    = "default:chest_locked_open"
  )");
}

TEST(LockedChest, PlacedByNobodyHasNoOwner) {
  DefaultGame game;
  ItemStack stack("default:chest_locked");
  // An empty object as the placer must leave neither an owner entry nor an "owned by" in the
  // infotext.
  game.core().item_place_node(stack, {}, {.type = PointedType::node, .under = chest, .above = chest}, {});
  game.play(R"(
    node 0,0,0 meta
    = {"infotext": "Locked Chest"}
  )");
}

TEST(LockedChest, WithoutAnOwnerCutsNoKeyForANamelessActor) {
  DefaultGame game;
  game.run("set 0,0,0 default:chest_locked");
  const WorldObject item = game.core().objects.add_item({0, 1, 0}, "default:dirt");
  // Neither the empty object nor a dropped item has a player's name, and the chest has no owner.
  // Two blank names that happen to be equal must not pass for ownership, nor may a secret be
  // written.
  for (const WorldObject& actor : {WorldObject(), item}) {
    EXPECT_FALSE(game.def_at(chest).on_skeleton_key_use(chest, actor, "0123456789abcdef"));
  }
  game.play(R"(
    node 0,0,0 meta key_lock_secret
    = null
  )");
}

TEST(Chest, UpgradeOverwritesAndLosesNothing) {
  DefaultGame game;
  game.play("set 0,0,0 default:chest\nmeta 0,0,0 formspec size[8,9]");
  Inventory& inventory = game.core().map.get_meta(chest).get_inventory();
  inventory.set_list("main", ItemList(32, "default:dirt"));
  // Three older stacks meet two gaps, in slots 3 and 9. The ice keeps its slot number 3, the sand
  // takes the gap at 9, and the clay, for which no room is left, has to turn up as an object in
  // the world.
  inventory.set_stack("main", 3, {});
  inventory.set_stack("main", 9, {});
  inventory.set_list("default:chest", {"default:sand", "default:clay", "default:ice"});

  std::ranges::find(game.core().registered_lbms, "default:upgrade_chest_v2", &LbmSpec::name)->action(chest, {});
  game.play(R"(
    node 0,0,0 lists main 1
    = "default:dirt"
    node 0,0,0 lists main 3
    = "default:ice"
    node 0,0,0 lists main 9
    = "default:sand"
    objects 1 item
    = "default:clay"
    node 0,0,0 lists default:chest
    = null
    node 0,0,0 meta formspec
    = null
  )");
}

}  // namespace
}  // namespace keldra::default_
