/*
 * Exercises entities and the handles to them: movement and collision with nodes, rest, storage
 * outside the loaded map, search by radius, attachment and the use of handles whose object is
 * gone. Most tests spawn a probe entity, step the world through a script and then read from the
 * probe what the engine passed to it. Positions and velocities are worked out by hand from the
 * step length and the node boxes.
 */
#include <thread>

#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

using testing::ElementsAre;

/// Keeps its static data, and remembers what happens to it.
class Probe : public Entity {
 public:
  void on_activate(std::string_view staticdata, double dtime_s) override {
    data = staticdata;
    time_away = dtime_s;
  }
  std::string get_staticdata() const override { return data; }
  // The static data chooses the behaviour, so a test picks it when it adds the entity. The move
  // result can be null, and last_move then keeps its earlier value.
  void on_step(double /*dtime*/, const MoveResult* moveresult) override {
    if (data == "faulty") fail("stumbled");
    if (data == "brief") object->remove();
    if (moveresult) last_move = *moveresult;
  }
  // Notes whether the child still has a parent during the call, which shows whether the link is
  // cleared before or after it.
  void on_detach_child(WorldObject child) override { detached.emplace_back(child->get_attach() ? "linked" : "free"); }

  std::string data;
  double time_away = 0;
  MoveResult last_move;
  Strings detached;
};

void register_probes(Core& core) {
  const auto create = [] { return std::make_unique<Probe>(); };
  core.register_entity("test:ghost", {.create = create});
  // The ball's box starts at its position and is 0.2 wide, so its y equals the surface it rests on
  // and its sides lie 0.1 from its centre.
  core.register_entity(
      "test:ball",
      {.initial_properties = {.physical = true, .collisionbox = Box{-0.1, 0, -0.1, 0.1, 0.2, 0.1}}, .create = create});
}

TEST(Entities, AccelerateThenMoveAndFailEachOnTheirOwn) {
  Scenario game(bare_world(register_probes));
  Objects& objects = game.core().objects;
  objects.add_entity({}, "test:ghost", "faulty");
  const WorldObject brief = objects.add_entity({}, "test:ghost", "brief");
  objects.add_entity({}, "test:ghost")->set_acceleration({2, 0, 0});
  // Velocity is raised first and then used for the whole step: 2 a second squared gives a velocity
  // of 2 and a move of 2 within one second. The entity that throws stays as object 1 and does not
  // keep the others from stepping. The brief one removes itself, so the accelerated one is object
  // 2.
  game.play(R"(
    step 1 1
    error: mod test: stumbled
    objects 2
    = {"name": "test:ghost", "pos": [2, 0, 0], "velocity": [2, 0, 0]}
  )");

  const WorldObject successor = objects.add_entity({1, 1, 1}, "test:ghost");
  // The handle outlives its object, and writing through it must not reach the entity added after
  // the removal. A position that is not a number is ignored as well.
  brief->set_pos({9, 9, 9});
  successor->set_pos({std::nan(""), 0, 0});
  EXPECT_FALSE(brief);
  EXPECT_EQ(successor->get_pos(), (Vector{1, 1, 1}));
  // An unloaded position, an unknown name and an empty item each yield a handle that tests false.
  EXPECT_FALSE(objects.add_entity({100, 0, 0}, "test:ghost") || objects.add_entity({}, "test:nothing") ||
               objects.add_item({}, ""));
}

TEST(Entities, LandOnTheBoxesOfNodes) {
  Scenario game(bare_world([](Core& core) {
    register_probes(core);
    core.register_node("test:slab",
                       {.paramtype2 = ParamType2::facedir, .node_box = fixed_box({-0.5, -0.5, -0.5, 0.5, 0, 0.5})});
    core.register_node("test:tall", {.collision_box = fixed_box({-0.5, -0.5, -0.5, 0.5, 1.25, 0.5})});
    core.register_node("test:mist", {.walkable = false});
    core.register_node("test:fence", {.node_box = NodeBox{.type = NodeBoxType::connected,
                                                          .fixed = Box{-0.1, -0.5, -0.1, 0.1, 0.5, 0.1},
                                                          .connect_right = Box{0.1, -0.5, -0.1, 0.5, 0.3, 0.1}},
                                      .connects_to = {"group:stone"}});
  }));
  game.play("set 0,-5,0 test:stone");
  constexpr double floor_below = -4.5;
  const struct {
    const char* scene;
    double lands_at;
  } cases[] = {
      {"set 0,0,0 test:stone", 0.5},   {"set 0,0,0 :gone:stone", 0.5},          {"set 0,0,0 test:slab", 0},
      {"set 0,0,0 test:slab 20", 0.5}, {"set 0,0,0 test:slab 12", floor_below}, {"set 0,0,0 test:slab 16", 0.5},
      {"set 0,0,0 test:tall", 1.25},   {"set 0,0,0 test:mist", floor_below},    {"set 0,0,0 test:fence", floor_below},
      {"set 1,0,0 test:stone", 0.3},
  };
  for (const auto& [scene, lands_at] : cases) {
    game.play(scene);
    const WorldObject ball = game.core().objects.add_entity({0.3, 10, 0}, "test:ball");
    // At this speed one step would lead far beyond the world, so the test fails if a move checks
    // just its end point, or if the ball is lost on the way.
    ball->set_velocity({0, -1e200, 0});
    game.play("step 0.05");
    ASSERT_TRUE(ball) << scene;
    EXPECT_DOUBLE_EQ(ball->get_pos().y, lands_at) << scene;
    EXPECT_TRUE(ball.as<Probe>()->last_move.touching_ground) << scene;
    ball->remove();
  }
}

TEST(Entities, SlideAlongTheGroundUntilAWall) {
  Scenario game(bare_world(register_probes));
  game.play("set 0,0,0 5,0,0 test:stone\n set 5,1,0 test:stone");
  const WorldObject ball = game.core().objects.add_entity({0, 0.5, 0}, "test:ball");
  ball->set_acceleration({0, -10, 0});
  ball->set_velocity({10, 0, 0});
  // At 10 a second the ball would reach 4.5 after 0.45 seconds. The wall's face is at 4.5 and the
  // ball's side is 0.1 from its centre, so it stops at 4.4.
  game.play("step 0.45\n objects 1 pos\n = [4.4, 0.5, 0]\n objects 1 velocity\n = [0, 0, 0]");

  const auto& collisions = ball.as<Probe>()->last_move.collisions;
  ASSERT_EQ(collisions.size(), 2);
  // Gravity presses the ball onto the ground in the last move too, so that collision is listed
  // along with the wall, which is reported with the velocity from before the impact.
  EXPECT_EQ(std::pair(collisions[0].axis, collisions[0].node_pos), std::pair(Axis::y, Vector{4, 0, 0}));
  EXPECT_EQ(std::pair(collisions[1].axis, collisions[1].node_pos), std::pair(Axis::x, Vector{5, 1, 0}));
  EXPECT_EQ(collisions[1].old_velocity.x, 10);

  // What is not loaded is a wall too.
  ball->set_acceleration({});
  ball->set_velocity({0, 0, 100});
  game.play("step 1\n objects 1 pos\n = [4.4, 0.5, 47.4]");
}

// A body at rest is not moved again while nothing changes, but each change of the nodes it lies
// on, also of their rotation or in the block beneath its own, sets it going.
TEST(Entities, AtRestFallAsSoonAsTheirGroundChanges) {
  Scenario game(bare_world([](Core& core) {
    register_probes(core);
    core.register_node("test:slab",
                       {.paramtype2 = ParamType2::facedir, .node_box = fixed_box({-0.5, -0.5, -0.5, 0.5, 0, 0.5})});
  }));
  const struct {
    const char* ground;
    double rests_at;
    const char* change;
  } cases[] = {
      {"set 0,0,0 test:stone", 0.5, "set 0,0,0 air"},
      {"set 0,0,0 test:slab 20", 0.5, "set 0,0,0 test:slab"},
      {"set 0,15,0 test:stone\n set 0,20,0 air", 15.5, "set 0,15,0 air"},
  };
  for (const auto& [ground, rests_at, change] : cases) {
    game.play(ground);
    // Starts 0.01 above the ground. The first step falls 10 x 0.05 x 0.05 = 0.025 and so already
    // lands.
    const WorldObject ball = game.core().objects.add_entity({0, rests_at + 0.01, 0}, "test:ball");
    ball->set_acceleration({0, -10, 0});
    for (int step = 0; step < 3; ++step) {
      game.play("step 0.05");
      ASSERT_TRUE(ball) << ground;
      EXPECT_EQ(ball->get_pos().y, rests_at) << ground;
      const MoveResult& move = ball.as<Probe>()->last_move;
      EXPECT_TRUE(move.touching_ground) << ground;
      ASSERT_EQ(move.collisions.size(), 1) << ground;
      // The velocity is zero after each landing, so each step starts over with -10 x 0.05 = -0.5.
      // A resting body has to report the same contact as one that is moved in full.
      EXPECT_EQ(move.collisions[0].old_velocity.y, -0.5) << ground;
      EXPECT_EQ(ball->get_velocity(), Vector::zero()) << ground;
    }
    game.play(change);
    game.play("step 0.05");
    EXPECT_LT(ball->get_pos().y, rests_at) << change;
    EXPECT_FALSE(ball.as<Probe>()->last_move.touching_ground) << change;
    ball->remove();
  }

  // So does a change of the ground's definition.
  game.play("set 0,0,0 test:stone");
  const WorldObject ball = game.core().objects.add_entity({0, 0.5, 0}, "test:ball");
  ball->set_acceleration({0, -10, 0});
  game.play("step 0.05\n step 0.05");
  EXPECT_EQ(ball->get_pos().y, 0.5);
  // No node is written here, so noticing changed nodes alone would not wake the ball.
  game.core().override_item("test:stone", {.walkable = false});
  game.play("step 0.05");
  EXPECT_LT(ball->get_pos().y, 0.5);
}

TEST(Entities, AreStoredWhereTheyLeaveTheLoadedMap) {
  Scenario game(bare_world(register_probes));
  Objects& objects = game.core().objects;
  const WorldObject leaving = objects.add_entity({40, 0, 0}, "test:ghost", "luggage");
  leaving->set_velocity({10, 0, 0});
  leaving->set_yaw(2);
  // The first of the six steps takes the entity to x = 50, outside the loaded map, where it is
  // stored. It misses the other five, which come back as the time away once setting a node loads
  // that block. Position, velocity, yaw and static data are kept.
  game.play(R"(
    step 6 1
    objects
    = []
    set 50,0,0 air
    objects
    = [{"name": "test:ghost", "pos": [50, 0, 0], "velocity": [10, 0, 0]}]
  )");
  const WorldObject back = objects.get_objects_inside_radius({50, 0, 0}, 0).at(0);
  EXPECT_EQ(std::tuple(back->get_yaw(), back.as<Probe>()->data, back.as<Probe>()->time_away),
            std::tuple(2.0, "luggage", 5.0));

  // Two more seconds carry the entity to x = 70, where it is stored again. The full clearing has
  // to reach stored objects too, or loading that block would bring it back.
  game.play("step 2 2");
  objects.clear_objects(ClearObjectsMode::full);
  game.play("set 70,0,0 air\n objects\n = []");
}

TEST(Objects, AreFoundByRadiusAsTheyMove) {
  Scenario game(bare_world(register_probes));
  Objects& objects = game.core().objects;
  // A fixed seed makes the same sequence of positions and removals in each run.
  Random random(5);
  const auto anywhere = [&] { return Vector{}.apply([&](double) { return random.between(-30, 30); }); };
  WorldObjects all = objects.get_connected_players();
  for (int made = 0; made < 500; ++made) all.push_back(objects.add_entity(anywhere(), "test:ghost"));

  // The radii include a negative one, which must find nothing, and one whose square is beyond the
  // range of a double.
  for (const double radius : {-1.0, 3.0, 7.5, 12.0, 40.0, 1e300}) {
    // Index 0 is the player, so the range 1 to 500 moves just the entities. Some of the handles
    // picked may already be dead, and moving those has no effect.
    for (int moved = 0; moved < 100; ++moved) all[random.next(1, 500)]->set_pos(anywhere());
    for (int removed = 0; removed < 20; ++removed) random.pick(all)->remove();
    const Vector centre = anywhere();
    WorldObjects near = all;
    // Compares with a plain scan over all handles. The list keeps the order in which the objects
    // were added, so the search has to return that order too.
    std::erase_if(near, [&](WorldObject object) { return !object || object->get_pos().distance(centre) > radius; });
    EXPECT_EQ(objects.get_objects_inside_radius(centre, radius), near) << radius;
  }
}

/// Writes all that a caller may write through a handle.
void write_through(WorldObject object) {
  Inventory& inventory = object->get_inventory();
  inventory.set_lists({{"main", {ItemStack("test:stone")}}});
  inventory.set_size("craft", 4);
  inventory.set_list("craft", {ItemStack("test:stone")});
  inventory.add_item("main", ItemStack("test:stone"));
  object->set_wielded_item(ItemStack("test:stone"));
  object->get_meta().set_string("note", "kept");
}

TEST(Objects, AHandleToNothingKeepsNothingThatItIsTold) {
  Scenario game(bare_world(register_probes));
  const WorldObject removed = game.core().objects.add_entity({}, "test:ghost");
  removed->remove();
  write_through(removed);
  // Both the handle of the removed object and one that never had an object must read as empty,
  // whatever was written through the first.
  for (const WorldObject reader : {removed, WorldObject()}) {
    EXPECT_TRUE(reader->get_inventory().get_lists().empty());
    EXPECT_EQ(reader->get_wielded_item().to_string(), "");
    EXPECT_TRUE(reader->get_meta().fields().empty());
  }

  // Every thread writes through the same nothing, and none of them may see another's writes.
  std::vector<std::jthread> threads;
  // The threads join when the vector is destroyed at the end of the test, before the scenario,
  // which was declared earlier.
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([] {
      for (int round = 0; round < 200; ++round) {
        write_through(WorldObject());
        EXPECT_TRUE(WorldObject()->get_inventory().get_lists().empty());
      }
    });
  }
}

TEST(Attachment, CarriesTheChildUntilTheLinkIsCleared) {
  Scenario game(bare_world(register_probes));
  Objects& objects = game.core().objects;
  const WorldObject player = objects.get_player_by_name("singleplayer");
  const WorldObject first = objects.add_entity({}, "test:ghost");
  const WorldObject second = objects.add_entity({}, "test:ghost");
  player->set_attach({.parent = first});
  player->set_attach({.parent = second});
  // The player already rides on the second entity, so this would close a circle and is refused.
  // Moving from the first entity to the second had told the first one, at a time when the link was
  // already cleared.
  second->set_attach({.parent = player});
  EXPECT_THAT(first.as<Probe>()->detached, ElementsAre("free"));
  EXPECT_FALSE(second->get_attach());

  // The rider keeps the map loaded around them.
  second->set_velocity({50, 0, 0});
  // Four seconds at 50 give x = 200, far outside the map loaded at the start. The entity would be
  // stored on the way if the player's position did not follow it. Leaving then detaches the
  // player, and the parent is told.
  game.play(R"(
    step 4
    player pos
    = [200, 0, 0]
    player attached
    = "test:ghost"
    leave
  )");
  EXPECT_THAT(second.as<Probe>()->detached, ElementsAre("free"));
}

}  // namespace
}  // namespace keldra
