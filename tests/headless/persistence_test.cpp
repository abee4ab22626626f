/*
 * Checks what a world keeps across restarts: nodes with metadata and timers, entities, players,
 * time and mod storage, also when the mod is absent for one run, along with updates to stored
 * blocks and damaged ones. The setup function passed to the scenario runs again at each restart,
 * so flags captured by reference decide what is registered in the next run. Expected values are
 * taken before the restart and compared after it.
 */
#include "headless/engine.h"
#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Pet : public Entity {
 public:
  void on_activate(std::string_view staticdata, double /*dtime_s*/) override { called = staticdata; }
  std::string get_staticdata() const override { return called; }

  std::string called;
};

void register_chest_and_pet(Core& core) {
  core.register_node("test:chest", {.on_construct = [&](Vector pos) {
                       core.map.get_meta(pos).get_inventory().set_size("main", 1);
                       core.map.get_node_timer(pos).start(30);
                     }});
  core.register_entity("test:pet", {.create = [] { return std::make_unique<Pet>(); }});
}

TEST(World, ComesBackAfterARestartAlsoAfterOneWithoutItsMod) {
  bool with_mod = true;
  Metadata* storage = nullptr;
  Scenario game(bare_world([&](Core& core) {
    // The pointer is fetched anew in each run, since the storage belongs to the core that was just
    // started.
    storage = core.get_mod_storage();
    if (with_mod) register_chest_and_pet(core);
  }));
  game.core().objects.add_entity({1, 2, 3}, "test:pet", "Rex");
  storage->set_string("key", "value");
  // The first chest's timer of 30 seconds runs out in the long step. The second chest is set later
  // and has 20 seconds left after the last step.
  game.play(R"(
    set 0,0,0 test:chest 7
    meta 0,0,0 label my  things
    put 0,0,0:main:1 test:chest 2 0 "note"="a\nb"
    put main:3 test:chest 9
    select 3
    move 5,6,7.5
    hp 11
    step 1200 1200
    set 0,0,1 test:chest
    step 10 10
  )");
  const std::string chest = game.ask("node 0,0,0");
  const std::string player = game.ask("player");

  with_mod = false;
  game.restart();
  // Without the mod the pet is not active, but it must not be lost. The stone goes into the same
  // block as the chests, so that block changes while their definitions are absent and has to keep
  // their data when it is saved.
  game.play("objects\n = []\n set 1,0,0 test:stone\n count 0,0,0 0,0,1\n = {\"test:chest\": 2}");
  with_mod = true;
  game.restart();

  EXPECT_THAT(chest, HasSubstr("my  things"));
  EXPECT_EQ(game.ask("node 0,0,0"), chest);
  EXPECT_EQ(game.ask("player"), player);
  // The timer stands where it stood, so time spent shut down does not count. With 1200 seconds to
  // a day, the 1210 seconds are one day and 10 / 1200 = 0.0083333 beyond the starting time of 0.5.
  game.play("node 0,0,1 timer\n = 20\n time\n = 0.5083333\n /days\n [singleplayer] Current day is 1.");
  EXPECT_EQ(storage->get_string("key"), "value");
  const WorldObjects pets = game.core().objects.get_objects_inside_radius({1, 2, 3}, 0);
  ASSERT_EQ(pets.size(), 1);
  EXPECT_EQ(pets[0].as<Pet>()->called, "Rex");
}

TEST(World, GetsNewAliasesAndLbmsOnceForEachStoredBlock) {
  bool is_updated = false;
  std::vector<Vector> converted;
  Scenario game(bare_world([&](Core& core) {
    if (!is_updated) return;
    core.register_alias("old:stone", "test:stone");
    core.register_lbm({.name = "test:convert", .nodenames = {"group:stone"}, .action = [&](Vector pos) {
                         converted.push_back(pos);
                       }});
  }));
  // Stores two blocks before the alias and the LBM exist. The leading colon allows a name that is
  // not registered.
  game.play("set 1,0,0 :old:stone\n set 500,0,0 test:stone");
  is_updated = true;
  game.restart();
  // The stored node now reads under its new name and so matches the group in the LBM. The stone at
  // 20,0,0 is set while the LBM is already known, so neither the reload nor the next restart may
  // convert it.
  game.play("node 1,0,0 name\n = \"test:stone\"\n set 20,0,0 test:stone\n reload");
  game.restart();
  EXPECT_THAT(converted, ElementsAre(Vector{1, 0, 0}));
  // This block was not loaded in the meantime, so its turn comes now, even after two restarts.
  game.play("move 500,0,0");
  EXPECT_THAT(converted, ElementsAre(Vector{1, 0, 0}, Vector{500, 0, 0}));
}

TEST(World, NeverOverwritesADamagedBlock) {
  using headless::Shelf;
  Scenario game(bare_world(register_chest_and_pet));
  game.play("set 100,0,0 test:chest");
  game.restart();
  // Block 6 holds x from 96 to 111, so it contains the chest at 100.
  const std::string whole = game.engine().file.read(Shelf::blocks, "6,0,0").value();

  // Cuts the stored block to nothing, to half and to one byte short, so even the smallest loss has
  // to be noticed.
  for (const std::size_t size : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
    game.engine().file.write(Shelf::blocks, "6,0,0", whole.substr(0, size));
    game.play("set 100,0,0 test:stone\n node 100,0,0 name\n = \"ignore\"");
    EXPECT_THAT(game.take_log(), Contains("ERROR: The map block 6,0,0 is damaged, and stays unloaded"));
    // The restart gives the engine its chance to save. The attempted stone must not have replaced
    // the damaged bytes, which might still be recovered.
    game.restart();
    EXPECT_EQ(game.engine().file.read(Shelf::blocks, "6,0,0"), whole.substr(0, size));
  }
}

}  // namespace
}  // namespace keldra
