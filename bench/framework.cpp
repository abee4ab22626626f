// What the framework adds to the engine's own calls.
#include <array>
#include <deque>
#include <string_view>

#include "bench/figures.h"
#include "bench/scene.h"

namespace keldra::bench {
namespace {

// The stone stands at `ground` and the dirt goes into the cell right above it. The log lines and
// sound positions checked below depend on this pair, so moving one means changing the texts in
// `actions_of_place_and_dig` too.
const Vector ground{0, 0, 0};
const Vector above_ground{0, 1, 0};
const Name dirt = "default:dirt";

/// A player who wields dirt over a stone, with nobody in the way.
struct Building {
  // `game` has to stay the first member: `core` and `engine` are references taken from it, and
  // members are initialized in the order of declaration.
  Scenario game{{.settings = {{"creative_mode", "false"}}}};
  Core& core = game.core();
  headless::Engine& engine = game.engine();

  // Stops at the first line that prints an error. The benchmark is then already marked as failed,
  // so a caller has nothing to do but return.
  bool prepare(benchmark::State& state) {
    return bench::prepare(state, game, "set 0,0,0 default:stone") && bench::prepare(state, game, "move 5,0,5") &&
           bench::prepare(state, game, "hold default:dirt 10");
  }
  // The result of `find` is dereferenced unchecked, so this relies on "singleplayer" being in the
  // game.
  headless::Player& player() { return *engine.players.find("singleplayer"); }
};

// What one place and one dig of dirt ask of the engine through the framework, all mods loaded. The
// direct calls below make the same; the framework's scene checks its node reads, log and sounds.
constexpr int node_reads_per_place_and_dig = 36;
// Used by the direct calls, which split it into 2 / 2 = 1 read on placing and 2 - 1 = 1 on
// digging.
constexpr int account_reads_per_place_and_dig = 2;
// Index 0 is placing and index 1 digging. Both `log_action` and the modulo in
// `logged_place_and_dig` rely on this order.
const std::array<std::string_view, 2> actions_of_place_and_dig = {"singleplayer places node default:dirt at (0,1,0)",
                                                                  "singleplayer digs default:dirt at (0,1,0)"};

// Needs a log emptied just before the loop, since any additional line fails the count. Three
// iterations must leave exactly 6 lines, with placing at indexes 0, 2 and 4 and digging at 1, 3
// and 5.
bool logged_place_and_dig(const Strings& log, long iterations) {
  if (log.size() != actions_of_place_and_dig.size() * static_cast<std::size_t>(iterations)) return false;
  for (std::size_t index = 0; index < log.size(); ++index) {
    if (log[index] != concat("ACTION: ", actions_of_place_and_dig[index % actions_of_place_and_dig.size()]))
      return false;
  }
  return true;
}

/// The sounds of placing and of digging dirt.
std::array<const SoundEntry*, 2> sounds_of_place_and_dig(const Core& core) {
  // Dirt must be registered with both sounds, as nothing here tests for a missing one. The
  // pointers lead into data reached through `core`, so they must not outlive the scene.
  const NodeSounds& sounds = *core.registered_nodes[dirt]->sounds;
  return {&*sounds.place, &*sounds.dug};
}

/// Whether the newest sounds, of which the engine keeps a bounded number, are those of placing and
/// digging by turns.
bool heard_place_and_dig(const std::deque<headless::PlayedSound>& heard, const Core& core, long iterations) {
  // Fewer sounds than were played are accepted, but their number must be even: the last one played
  // is a dig, so an even run from the end starts with a place. Of 2000 played, the newest 100
  // would pass and the newest 99 would not.
  const auto sounds = sounds_of_place_and_dig(core);
  const std::size_t played = sounds.size() * static_cast<std::size_t>(iterations);
  if (heard.empty() || heard.size() > played || heard.size() % sounds.size() != 0) return false;
  for (std::size_t index = 0; index < heard.size(); ++index) {
    if (heard[index].name != sounds[index % sounds.size()]->name || heard[index].pos != above_ground) return false;
  }
  return true;
}

void place_and_dig_by_player(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  headless::Player& player = scene.player();
  // Drops what setting up has logged and played, so that the comparisons after the loop see just
  // the lines and sounds of the iterations.
  scene.game.take_log();
  scene.engine.effects.take_sounds();
  const PointedThing pointed{.type = PointedType::node, .under = ground, .above = above_ground};
  const std::int64_t reads_before = scene.engine.map.uses().node_reads;
  long placed = 0;
  for (auto _ : state) {
    scene.engine.event([&] { scene.engine.actions.place(player, pointed); });
    // This look at the map is itself a node read inside the counted stretch, one per iteration.
    placed += scene.core.map.get_node(above_ground).name == dirt;
    scene.engine.event([&] { scene.engine.actions.dig(player, above_ground); });
  }
  // Taken before the checks below read the map again. The loop's own read per iteration is
  // subtracted: after 1000 iterations a raw difference of 37000 leaves 36000, which is the
  // expected 36 each.
  const std::int64_t reads = scene.engine.map.uses().node_reads - reads_before - state.iterations();
  const bool same_log = logged_place_and_dig(scene.game.take_log(), state.iterations());
  // Each dig gives back the placed dirt.
  check(state, placed == state.iterations(), "the dirt was not placed") &&
      check(state, scene.core.map.get_node(above_ground).name == "air", "the dirt was not dug") &&
      check(state, player.get_wielded_item().to_string() == "default:dirt 10", "the dirt was not given back") &&
      check(state, reads == node_reads_per_place_and_dig * state.iterations(),
            concat("the framework read ", static_cast<double>(reads) / static_cast<double>(state.iterations()),
                   " nodes each time, where the direct calls read ", node_reads_per_place_and_dig)) &&
      check(state, same_log, "the framework logged other lines than the direct calls") &&
      check(state, heard_place_and_dig(scene.engine.effects.take_sounds(), scene.core, state.iterations()),
            "the framework played other sounds than the direct calls");
}

/// The engine calls of `place_and_dig_by_player`, made in its order without the framework: the
/// player's wielded item and keys, the node and its neighbours, the accounts, the log, the node, the
/// sound, and on digging the inventory.
void place_and_dig_directly(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  headless::Player& player = scene.player();
  headless::Engine& engine = scene.engine;
  Map& map = scene.core.map;
  // Looked up before the loop, so the direct side is not timed for finding the sounds.
  const auto sounds = sounds_of_place_and_dig(scene.core);
  const auto play = [&](const SoundEntry* sound) {
    engine.effects.sound_play(*sound, {.pos = above_ground, .exclude_player = player.get_player_name()});
  };
  // Walks the 3x3x3 cube around `above_ground`, x fastest, then y, then z. Read 0 is at offset
  // (-1,-1,-1) and read 13 at the centre; from read 27 on it would start over. The count of dirt
  // is returned so that the reads have a result to keep.
  const auto read_neighbourhood = [&](int count) {
    int found = 0;
    for (int read = 0; read < count; ++read) {
      found += map.get_node(above_ground.offset(read % 3 - 1, read / 3 % 3 - 1, read / 9 % 3 - 1)).name == dirt;
    }
    return found;
  };
  const auto read_accounts = [&](int count) {
    for (int read = 0; read < count; ++read) benchmark::DoNotOptimize(engine.accounts.find(player.get_player_name()));
  };
  const auto log_action = [&](std::size_t line) {
    scene.core.log.write(LogLevel::action, actions_of_place_and_dig[line]);
  };
  // Placing makes 36 / 2 = 18 reads and digging the remainder, so the sum stays right even if the
  // total becomes odd.
  constexpr int place_reads = node_reads_per_place_and_dig / 2;
  long placed = 0;
  for (auto _ : state) {
    engine.event([&] {
      benchmark::DoNotOptimize(map.get_meta(ground).get_string("formspec"));
      ItemStack stack = player.get_wielded_item();
      benchmark::DoNotOptimize(player.get_player_control());
      benchmark::DoNotOptimize(read_neighbourhood(place_reads));
      log_action(0);
      map.add_node(above_ground, {dirt});
      play(sounds[0]);
      read_accounts(account_reads_per_place_and_dig / 2);
      // The wielded stack goes from 10 to 9 here, and the dig below brings it back to 10 for the
      // next iteration.
      stack.take_item();
      player.set_wielded_item(stack);
    });
    // The same extra read as in the framework's loop, so that it weighs equally on both sides of
    // the ratio.
    placed += map.get_node(above_ground).name == dirt;
    engine.event([&] {
      ItemStack stack = player.get_wielded_item();
      benchmark::DoNotOptimize(read_neighbourhood(node_reads_per_place_and_dig - place_reads));
      log_action(1);
      read_accounts(account_reads_per_place_and_dig - account_reads_per_place_and_dig / 2);
      // Must come before `add_item`: `stack` was fetched while it held 9, and writing it back
      // afterwards would undo the dirt just returned.
      player.set_wielded_item(stack);
      player.get_inventory().add_item("main", ItemStack(dirt));
      map.remove_node(above_ground);
      play(sounds[1]);
    });
  }
  // The lines written by `log_action` are discarded unread.
  scene.game.take_log();
  check(state, placed == state.iterations(), "the dirt was not set") &&
      check(state, map.get_node(above_ground).name == "air", "the dirt was not removed") &&
      check(state, player.get_wielded_item().to_string() == "default:dirt 10", "the dirt was not given back");
}

// `goals` in bench/main.cpp looks these two up by name. After a rename on one side only, the ratio
// shows as not measured.
BENCHMARK(place_and_dig_by_player)->Name("place_and_dig/framework");
BENCHMARK(place_and_dig_directly)->Name("place_and_dig/direct");

const Name cracky = "cracky";

void definition_and_group(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  const Core& core = scene.core;
  long rating = 0;
  // Read after the scene is ready, so its allocations stay out. The count covers every thread, not
  // just this one.
  const std::uint64_t before = allocations();
  for (auto _ : state) {
    const Node node = core.map.get_node(ground);
    const ItemDef* def = core.registered_nodes[node.name];
    // A missing definition adds -1000 instead of 3, which drags the sum far below the 3 per
    // iteration checked at the end.
    rating += def ? def->group(cracky) : -1000;
  }
  // `kAvgIterations` has the library divide by the iterations, so the reporter stores allocations
  // per lookup.
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations() - before), benchmark::Counter::kAvgIterations);
  check(state, rating == 3 * state.iterations(), "stone is not cracky 3");
}

// The baseline for `definition_and_group`: the same node read, followed by no more than a
// comparison of names.
void bare_get_node(benchmark::State& state) {
  Building scene;
  if (!scene.prepare(state)) return;
  const Core& core = scene.core;
  long stones = 0;
  // Made before the allocation count is read, so that building the name is neither timed nor
  // counted.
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
