// Whole steps of a busy world, and explosions.
#include <cmath>

#include "bench/scene.h"
#include "mods/carts/cart.h"
#include "mods/tnt/tnt.h"

namespace keldra::bench {
namespace {

// bench/main.cpp divides this same 0.05 by the measured seconds to get its figure of times real
// time, so the two must change together.
constexpr double step_seconds = 0.05;
// Steps that are not timed, so that blocks have loaded and furnaces caught fire.
constexpr int warm_up_steps = 20;
// 200 steps are 10 seconds of game time, after 1 second of warming up. `check_cooked` needs every
// furnace to have finished something within these 11 seconds.
constexpr int timed_steps = 200;

/// Each kind of thing in a region of its own, laid out on a square grid.
struct Layout {
  double x = 0;
  double z = 0;
  double spacing = 1;

  Vector at(int number, int count) const {
    // The smallest square that holds `count`: 10 things give a side of 4, so number 5 stands in
    // row 1, column 1. The side depends on `count`, so a thing is found again only with the same
    // count it was placed with. `count` must be above zero, or the division by `side` fails.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    const int row = number / side;
    return {x + spacing * (number % side), 0, z + spacing * row};
  }
};

// The regions must stay apart at the largest populations. 100 players reach x 36, 1000 furnaces x
// 62 and z 162, and 5000 items fill x 100 to 310.
const Layout players_place{.x = 0, .z = 0, .spacing = 4};
const Layout items_place{.x = 100, .z = 0, .spacing = 3};
const Layout furnaces_place{.x = 0, .z = 100, .spacing = 2};
// A ring of rails spans 5 by 3 from its corner, so a spacing of 8 leaves a gap between neighbours.
const Layout carts_place{.x = -400, .z = 0, .spacing = 8};

std::string text_of(Vector pos) { return concat(pos.x, ",", pos.y, ",", pos.z); }

// A kind left at 0 is skipped both in filling the world and in checking it.
struct Population {
  int players = 0;
  int items = 0;
  int furnaces = 0;
  int carts = 0;
};

/// A server with these many things in it, all busy.
class BusyWorld {
 public:
  explicit BusyWorld(Population population)
      : population_(population),
        game_({.settings = {{"creative_mode", "false"}, {"enable_damage", "true"}}, .server = true}) {}

  // The order matters: the warm-up needs the filled world, and `check_busy` needs the furnaces lit
  // and the carts rolling. The first failure stops the chain with its message already set on
  // `state`.
  bool prepare(benchmark::State& state) {
    return add_players(state) && add_items(state) && add_furnaces(state) && add_carts(state) &&
           steps(state, warm_up_steps) && check_busy(state);
  }

  bool steps(benchmark::State& state, int count) {
    for (int done = 0; done < count; ++done) game_.engine().step(step_seconds);
    // Taking the log empties it, so this covers everything logged since it was last taken, the
    // setting up included.
    const Strings errors = game_.take_log();
    return check(state, std::ranges::none_of(errors, [](const std::string& line) { return line.starts_with("ERROR"); }),
                 "a step failed");
  }

  // For the timed loop: a step without the log reading and the check that `steps` adds.
  void step() { game_.engine().step(step_seconds); }

  /// Whether everything is still there and at work.
  bool check_busy(benchmark::State& state) {
    const int online = static_cast<int>(game_.core().objects.get_connected_players().size());
    if (!check(state, online == population_.players, concat(online, " players online"))) return false;
    int items = 0;
    int moving_carts = 0;
    // The radius has to reach the farthest region, the carts from x -400 on.
    for (const WorldObject object : game_.core().objects.get_objects_inside_radius({0, 0, 0}, 1000)) {
      const Entity* entity = object->get_entity_instance();
      // Objects without an entity, such as players, are passed over here; players are counted
      // above.
      if (!entity) continue;
      items += entity->name == "__builtin:item";
      // A cart that has stopped or crawls at 1 or less is not counted, so one derailed or stuck
      // cart fails the benchmark.
      moving_carts += entity->name == carts::cart_name && object->get_velocity().length() > 1;
    }
    if (!check(state, items == population_.items, concat(items, " dropped items")) ||
        !check(state, moving_carts == population_.carts, concat(moving_carts, " carts move"))) {
      return false;
    }
    int burning = 0;
    // A burning furnace is a node of another name, so looking at the node at each place is enough.
    // The total passed to `at` must be the one used in `add_furnaces`.
    for (int number = 0; number < population_.furnaces; ++number) {
      burning +=
          game_.core().map.get_node(furnaces_place.at(number, population_.furnaces)).name == "default:furnace_active";
    }
    return check(state, burning == population_.furnaces, concat(burning, " furnaces burn"));
  }

  /// Whether every furnace has cooked.
  bool check_cooked(benchmark::State& state) {
    int cooked = 0;
    for (int number = 0; number < population_.furnaces; ++number) {
      const Vector pos = furnaces_place.at(number, population_.furnaces);
      // The furnaces were filled with cobble, so stone in the output slot shows that at least one
      // piece was finished.
      cooked += game_.core().map.get_meta(pos).get_inventory().get_stack("dst", 1).get_name() == "default:stone";
    }
    return check(state, cooked == population_.furnaces, concat(cooked, " furnaces cooked"));
  }

 private:
  bool add_players(benchmark::State& state) {
    for (int number = 0; number < population_.players; ++number) {
      const std::string name = concat("player", number);
      if (!bench::prepare(state, game_, "join " + name + " pw") ||
          !bench::prepare(state, game_, "move " + text_of(players_place.at(number, population_.players)))) {
        return false;
      }
    }
    return true;
  }

  /// Each on a floor of its own, too far from the next to merge with it.
  bool add_items(benchmark::State& state) {
    for (int number = 0; number < population_.items; ++number) {
      const Vector pos = items_place.at(number, population_.items);
      // Its block is loaded by the floor.
      if (!bench::prepare(state, game_, concat("set ", text_of(pos), " default:stone"))) return false;
      // Dropped one above its floor.
      game_.engine().event([&] { game_.core().objects.add_item(pos.offset(0, 1, 0), ItemStack("default:dirt")); });
    }
    return true;
  }

  bool add_furnaces(benchmark::State& state) {
    for (int number = 0; number < population_.furnaces; ++number) {
      const Vector pos = furnaces_place.at(number, population_.furnaces);
      const std::string at = text_of(pos);
      // 99 of both cobble and coal, since the furnaces must still burn after the last timed step.
      if (!bench::prepare(state, game_, "set " + at + " default:furnace") ||
          !bench::prepare(state, game_, "put " + at + ":src:1 default:cobble 99") ||
          !bench::prepare(state, game_, "put " + at + ":fuel:1 default:coal_lump 99")) {
        return false;
      }
      // As putting items in by hand would.
      game_.engine().event([&] { game_.core().map.get_node_timer(pos).start(1); });
    }
    return true;
  }

  /// Each on a ring of powered rails of its own, pushed once.
  bool add_carts(benchmark::State& state) {
    // Four straight lines form a closed rectangle of 6 by 4 nodes, 16 rails in all, with the
    // corners set twice. The closed track keeps a cart rolling through all the steps.
    for (int number = 0; number < population_.carts; ++number) {
      const Vector corner = carts_place.at(number, population_.carts);
      const std::string near = text_of(corner);
      const std::string far = text_of(corner.offset(5, 0, 3));
      if (!bench::prepare(state, game_,
                          concat("set ", near, " ", text_of(corner.offset(5, 0, 0)), " carts:powerrail")) ||
          !bench::prepare(state, game_,
                          concat("set ", text_of(corner.offset(0, 0, 3)), " ", far, " carts:powerrail")) ||
          !bench::prepare(state, game_,
                          concat("set ", near, " ", text_of(corner.offset(0, 0, 3)), " carts:powerrail")) ||
          !bench::prepare(state, game_,
                          concat("set ", text_of(corner.offset(5, 0, 0)), " ", far, " carts:powerrail"))) {
        return false;
      }
      game_.engine().event([&] {
        // Starts on the side that runs along x, between its corners, so the speed set below points
        // along the rail.
        const WorldObject cart = game_.core().objects.add_entity(corner.offset(2, 0, 0), carts::cart_name);
        auto* entity = cart ? cart.as<carts::Cart>() : nullptr;
        // A cart that could not be added is passed over in silence here, and shows up later when
        // `check_busy` counts too few moving.
        if (!entity) return;
        entity->velocity = {2, 0, 0};
        entity->punched = true;
      });
    }
    return true;
  }

  Population population_;
  Scenario game_;
};

/// A step of a world with `state.range(0)` times `base` in it.
void step_world(benchmark::State& state, Population base) {
  // With a base of 10 players, argument 10 gives 100.
  const int times = static_cast<int>(state.range(0));
  BusyWorld world({.players = base.players * times,
                   .items = base.items * times,
                   .furnaces = base.furnaces * times,
                   .carts = base.carts * times});
  if (!world.prepare(state)) return;
  for (auto _ : state) world.step();
  // The `&&` is there for its order: cooking is checked only if the world is still busy, so the
  // first failure's message stands.
  world.check_busy(state) && world.check_cooked(state);
}

// Fixing the iterations gives the small and the large world the same stretch of game time, and
// gives the furnaces time to cook. The second argument becomes part of the name, as in
// "step_world/players/10".
BENCHMARK_CAPTURE(step_world, players, Population{.players = 10})->Arg(1)->Arg(10)->Iterations(timed_steps);
BENCHMARK_CAPTURE(step_world, items, Population{.items = 500})->Arg(1)->Arg(10)->Iterations(timed_steps);
BENCHMARK_CAPTURE(step_world, furnaces, Population{.furnaces = 100})->Arg(1)->Arg(10)->Iterations(timed_steps);
BENCHMARK_CAPTURE(step_world, carts, Population{.carts = 20})->Arg(1)->Arg(10)->Iterations(timed_steps);
// The tenfold numbers of the four kinds above, all at once.
BENCHMARK_CAPTURE(step_world, everything, Population{.players = 100, .items = 5000, .furnaces = 1000, .carts = 200})
    ->Arg(1)
    ->Iterations(timed_steps);

const Vector blast_centre{300, 0, 300};

/// Explodes in solid stone, which is put back between explosions.
void explode(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(0));
  Scenario game;
  // One node wider than the blast on every side. Radius 6 fills a cube from (293,-7,293) to
  // (307,7,307), 15 nodes along each edge.
  const std::string from = text_of(blast_centre.subtract(radius + 1));
  const std::string to = text_of(blast_centre.add(radius + 1));
  if (!prepare(state, game, concat("set ", from, " ", to, " default:stone"))) return;
  Core& core = game.core();
  auto* tnt = core.globals.find<tnt::Tnt>("tnt");
  if (!check(state, tnt != nullptr, "TNT has not loaded")) return;
  const Area area = Area::around(blast_centre, radius + 1);
  // Copied once, while the cube is still solid, and written back after each explosion.
  const VoxelManip solid = core.map.read_from_map(area);
  const tnt::TntDef blast{.name = "tnt:tnt", .radius = radius, .explode_center = true};
  std::size_t cells = 0;
  for (auto _ : state) {
    game.engine().event([&] { tnt->boom(blast_centre, blast); });
    state.PauseTiming();
    // The cube was solid stone before the blast, so the air in it is what the blast removed.
    // Counting and restoring happen while the timer is paused.
    cells += core.map.find_nodes_in_area(area, {"air"}).size();
    game.engine().event([&] {
      // Whatever the blast threw out is removed, or it would pile up and make later explosions
      // slower than the first.
      for (const WorldObject object : core.objects.get_objects_inside_radius(blast_centre, 4.0 * radius)) {
        if (!object->is_player()) object->remove();
      }
      core.map.write_to_map(solid);
    });
    state.ResumeTiming();
  }
  game.take_log();
  // Averaged to cells per explosion, which `per_cell` in bench/main.cpp divides the seconds by.
  state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
  // The blast reaches at least the sphere of 80% of its radius.
  const double least = 4.0 / 3.0 * std::numbers::pi * std::pow(0.8 * radius, 3);
  // `cells` is a total, so the minimum is multiplied by the iterations. It is about 463 cells for
  // radius 6 and 5885 for radius 14.
  check(state, static_cast<double>(cells) >= least * static_cast<double>(state.iterations()),
        concat(cells, " cells blown up"));
}

// The unit changes only what the console shows; the reporter keeps seconds.
BENCHMARK(explode)->Name("explode")->Arg(6)->Arg(14)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldra::bench
