// What the framework adds to the engine's own calls.
#include "bench/figures.h"
#include "bench/scene.h"

namespace keldra::bench {
namespace {

const Vector ground{0, 0, 0};
const Vector above_ground{0, 1, 0};
const Name dirt = "default:dirt";

/// A player who wields dirt over a stone, with nobody in the way.
struct Building {
  Scenario game{{.settings = {{"creative_mode", "false"}}}};
  Core& core = game.core();
  headless::Engine& engine = game.engine();

  bool prepare(benchmark::State& state) {
    return bench::prepare(state, game, "set 0,0,0 default:stone") && bench::prepare(state, game, "move 5,0,5") &&
           bench::prepare(state, game, "hold default:dirt 10");
  }
  headless::Player& player() { return *engine.players.find("singleplayer"); }
};

void place_and_dig_by_player(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  headless::Player& player = scene.player();
  const PointedThing pointed{.type = PointedType::node, .under = ground, .above = above_ground};
  long placed = 0;
  for (auto _ : state) {
    scene.engine.event([&] { scene.engine.actions.place(player, pointed); });
    placed += scene.core.map.get_node(above_ground).name == dirt;
    scene.engine.event([&] { scene.engine.actions.dig(player, above_ground); });
  }
  scene.game.take_log();
  // Each dig gives back the placed dirt.
  check(state, placed == state.iterations(), "the dirt was not placed") &&
      check(state, scene.core.map.get_node(above_ground).name == "air", "the dirt was not dug") &&
      check(state, player.get_wielded_item().to_string() == "default:dirt 10", "the dirt was not given back");
}

void place_and_dig_directly(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  long placed = 0;
  for (auto _ : state) {
    scene.engine.event([&] { scene.core.map.set_node(above_ground, {dirt}); });
    placed += scene.core.map.get_node(above_ground).name == dirt;
    scene.engine.event([&] { scene.core.map.remove_node(above_ground); });
  }
  check(state, placed == state.iterations(), "the dirt was not set") &&
      check(state, scene.core.map.get_node(above_ground).name == "air", "the dirt was not removed");
}

BENCHMARK(place_and_dig_by_player)->Name("place_and_dig/framework");
BENCHMARK(place_and_dig_directly)->Name("place_and_dig/direct");

const Name cracky = "cracky";

void definition_and_group(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  const Core& core = scene.core;
  long rating = 0;
  const std::uint64_t before = allocations();
  for (auto _ : state) {
    const Node node = core.map.get_node(ground);
    const ItemDef* def = core.registered_nodes[node.name];
    rating += def ? def->group(cracky) : -1000;
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations() - before), benchmark::Counter::kAvgIterations);
  check(state, rating == 3 * state.iterations(), "stone is not cracky 3");
}

void bare_get_node(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  const Core& core = scene.core;
  long stones = 0;
  const Name stone = "default:stone";
  const std::uint64_t before = allocations();
  for (auto _ : state) {
    const Node node = core.map.get_node(ground);
    stones += node.name == stone;
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations() - before), benchmark::Counter::kAvgIterations);
  check(state, stones == state.iterations(), "the stone is not there");
}

BENCHMARK(definition_and_group)->Name("node_lookup/definition_and_group");
BENCHMARK(bare_get_node)->Name("node_lookup/get_node");

}  // namespace
}  // namespace keldra::bench
