/*
 * Moves stacks between a player's slots, a node's box and a detached inventory with the transfer
 * command of play. The fixture registers the box with guards that read its members, so a test
 * changes the rules by assigning allow_put_ or may_take_. Hooks append what really moved to
 * hooks_, and a transfer that moves nothing must leave no entry there.
 */
#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

using testing::ElementsAre;

/// A box at 0,0,0 whose guards answer as the test says, and whose hooks are noted.
class Transfers : public testing::Test {
 protected:
  // Placing the box runs on_construct, which gives it the two slots of main.
  void SetUp() override { game_.play("set 0,0,0 test:box"); }

  void register_box(Core& core) {
    const auto note = [this](const char* hook) {
      return [this, hook](Vector, const InventoryTransfer& transfer) {
        hooks_.push_back(concat(hook, " ", transfer.stack.to_string()));
      };
    };
    core.register_craftitem("test:gem", {.stack_max = 10});
    core.register_node(
        "test:box",
        {
            .on_construct = [&](Vector pos) { core.map.get_meta(pos).get_inventory().set_size("main", 2); },
            .allow_metadata_inventory_move = [] { return 2; },
            .allow_metadata_inventory_put = [this] { return allow_put_(); },
            .allow_metadata_inventory_take = [this] { return may_take_; },
            .on_metadata_inventory_move =
                [this](Vector, const InventoryMove& move) { hooks_.push_back(concat("move ", move.count)); },
            .on_metadata_inventory_put = note("put"),
            .on_metadata_inventory_take = note("take"),
        });
  }

  // The guards read these members at each call, so a test can change them after the node is
  // registered.
  std::function<int()> allow_put_ = [] { return 1000; };
  int may_take_ = 1000;
  Strings hooks_;
  // Declared last because its initializer captures this and its hooks use the members above; they
  // are built before it and destroyed after it.
  Scenario game_{bare_world([this](Core& core) { register_box(core); })};
};

TEST_F(Transfers, AreCappedByTheCountTheRoomAndTheGuards) {
  // Of 25 gems, 3 go in, then 7 until the stack is at its maximum of 10, then none, which leaves
  // 15. The move guard lets 2 pass, giving 8 and 2, and a move onto the same slot does nothing.
  game_.play(R"(
    put main:1 test:gem 25
    transfer main:1 0,0,0:main:1 3
    transfer main:1 0,0,0:main:1
    transfer main:1 0,0,0:main:1
    transfer 0,0,0:main:1 0,0,0:main:2
    transfer 0,0,0:main:1 0,0,0:main:1
    node 0,0,0 lists main
    = ["test:gem 8", "test:gem 2"]
    inv 1
    = "test:gem 15"
    transfer main:1 0,0,0:main:3
    error: line 1: that inventory has no slot 3
  )");
  // A take guard of -1 lets the stack be taken but leaves the source as it was: the player gets 2
  // gems and the box keeps its 2.
  may_take_ = -1;
  game_.play(R"(
    transfer 0,0,0:main:2 main:2
    inv 2
    = "test:gem 2"
    node 0,0,0 lists main 2
    = "test:gem 2"
  )");
  EXPECT_THAT(hooks_, ElementsAre("put test:gem 3", "put test:gem 7", "move 2", "take test:gem 2"));
}

TEST_F(Transfers, ExchangeOnlyWhenBothWaysAreAllowedInFull) {
  // The guard allows 1 of the 2 stones. An exchange cannot be done in part, so nothing moves and
  // no hook runs.
  may_take_ = 1;
  game_.play(R"(
    put main:1 test:gem 4
    put 0,0,0:main:1 test:stone 2
    transfer main:1 0,0,0:main:1
    inv 1
    = "test:gem 4"
  )");
  may_take_ = 2;
  game_.play(R"(
    transfer main:1 0,0,0:main:1
    inv 1
    = "test:stone 2"
    node 0,0,0 lists main 1
    = "test:gem 4"
  )");
  EXPECT_THAT(hooks_, ElementsAre("put test:gem 4", "take test:stone 2"));
}

TEST_F(Transfers, LoseNothingWhenAGuardRemovesItsNode) {
  // The guard removes the box while the transfer is under way and still allows the put, so the
  // gems must stay with the player.
  allow_put_ = [this] { return game_.core().map.remove_node({}) ? 1000 : 0; };
  game_.play(R"(
    put main:1 test:gem 4
    transfer main:1 0,0,0:main:1
    inv 1
    = "test:gem 4"
  )");
}

TEST(DetachedInventories, AreClosedToAllButTheirPlayer) {
  // Only ann may use the inventory. That she still finds 5 stones also shows that bob took none.
  Scenario game(bare_server(
      [](Core& core) { core.create_detached_inventory("test:safe", {}, "ann").set_list("main", {"test:stone 5"}); }));
  game.play(R"(
    join bob
    transfer detached:test:safe:main:1 main:1
    join ann
    transfer detached:test:safe:main:1 main:1
    inv 1
    = "test:stone 5"
  )");
}

}  // namespace
}  // namespace keldra
